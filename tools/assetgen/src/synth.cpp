/*
 * Makes sound effects from arithmetic alone. A recipe mixes tones, noise and bells into a Track,
 * each adding to the samples already there; tremolo, fade and normalising then reshape the whole
 * mix, so they must follow the sounds they are to affect. synthEffect() looks the recipe up, runs
 * it on a track of its set length and levels the result. Randomness comes from a generator seeded
 * with the recipe's name, so a recipe sounds the same on each run.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "animals.h"

namespace assetgen {

// FNV-1a over the bytes, taken as unsigned so that letters beyond ASCII hash alike on every
// platform. The last step sets the lowest bit: a seed of zero would leave the generator in
// random() stuck at zero.
uint32_t seedOf(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash | 1u;
}

namespace {

constexpr double kRate = kSampleRate;

// The phase is counted in cycles, not radians, and only its fraction matters. The triangle starts
// at 1, reaches -1 at half a cycle and returns; the square stays at 0.6 either way while the
// others reach 1. Any other kind, 0 included, is a sine.
double wave(int kind, double phase) {
  const double p = phase - std::floor(phase);
  switch (kind) {
    case 1:
      return 4 * std::abs(p - 0.5) - 1;  // triangle
    case 2:
      return p < 0.5 ? 0.6 : -0.6;  // soft square
    case 3:
      return 2 * p - 1;  // saw
    default:
      return std::sin(2 * M_PI * p);
  }
}

// Note 69 is 440 Hz and twelve notes double it, so 84 gives about 1046.5 Hz.
double midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

}  // namespace

Track::Track(double seconds, bool loop, uint32_t seed)
    : samples(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f), loop_(loop), state_(seed) {}

// A xorshift step, then the low 24 bits divided by 2^24: from 0 up to but never 1. Each call moves
// the state on, so an added or removed draw changes all the later ones in the recipe.
double Track::random() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return (state_ & 0xffffff) / static_cast<double>(0x1000000);
}

// A looping track wraps at both ends: with 100 samples, 250 lands on 50 and -1 on 99. The second
// remainder is needed because C++ gives a negative one for a negative index. Otherwise an index
// outside the track gives -1, and add() drops the sample.
long Track::slot(long index) const {
  const long n = static_cast<long>(samples.size());
  if (loop_ && n > 0) return ((index % n) + n) % n;
  return index >= 0 && index < n ? index : -1;
}

void Track::add(long index, double value) {
  const long i = slot(index);
  if (i >= 0) samples[static_cast<size_t>(i)] += static_cast<float>(value);
}

// Sums one voice into the track under a linear attack and release, which multiply where they
// overlap. An end frequency above 0 makes the pitch glide evenly: 300 to 700 passes 500 halfway.
void Track::tone(double at, double length, double freq, double volume, double attack,
                 double release, int kind, double freqEnd) {
  const long start = std::lround(at * kRate);
  const long count = std::lround(length * kRate);
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    const double t = i / kRate;
    // The lower bound keeps an attack of 0 from dividing by zero.
    double env = std::min(1.0, t / std::max(attack, 1e-4));
    const double left = length - t;
    if (left < release) env *= std::max(0.0, left / release);
    const double f = freqEnd > 0 ? freq + (freqEnd - freq) * (t / length) : freq;
    // Adding up the phase sample by sample keeps the wave unbroken while the frequency glides;
    // working it out from t and f would bend the pitch wrongly.
    phase += f / kRate;
    add(start + i, volume * env * wave(kind, phase));
  }
}

void Track::noise(double at, double length, double volume, double cutoff, double attack,
                  double release, bool highPass) {
  const long start = std::lround(at * kRate);
  const long count = std::lround(length * kRate);
  // Coefficient of a one-pole low-pass filter: the higher the cutoff, the closer it is to 1 and
  // the faster low follows the white noise. The high-pass output is what remains once low is taken
  // away.
  const double k = 1 - std::exp(-2 * M_PI * cutoff / kRate);
  double low = 0;
  for (long i = 0; i < count; ++i) {
    const double t = i / kRate;
    double env = std::min(1.0, t / std::max(attack, 1e-4));
    const double left = length - t;
    if (left < release) env *= std::max(0.0, left / release);
    const double white = random() * 2 - 1;
    low += k * (white - low);
    add(start + i, volume * env * (highPass ? white - low : low));
  }
}

void Track::chirp(double at, double length, double f0, double f1, double volume) {
  tone(at, length, f0, volume, 0.01, length * 0.5, 0, f1);
}

// Three sines, at the note, a fifth above and an octave above, the higher ones quieter and shorter
// so that the tone mellows as it rings. Release takes up nearly the whole length, giving the
// decay. A volume of 0.5 gives 0.5, 0.15 and 0.1.
void Track::bell(double at, double freq, double volume, double length) {
  tone(at, length, freq, volume, 0.003, length * 0.95);
  tone(at, length * 0.7, freq * 1.5, volume * 0.3, 0.003, length * 0.65);
  tone(at, length * 0.5, freq * 2, volume * 0.2, 0.003, length * 0.45);
}

void Track::tremolo(double rate, double depth) {
  // Whole cycles over the track keep its ends equal.
  const double cycles = std::max(1.0, std::round(rate * samples.size() / kRate));
  // The gain swings between 1 - depth and 1. In "buzz_insect", 18 a second over 2.5 seconds makes
  // 45 cycles, and a depth of 0.6 takes the gain down to 0.4.
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] *= static_cast<float>(
        1 - depth * 0.5 * (1 + std::sin(2 * M_PI * cycles * i / samples.size())));
}

// Counts back from the last sample, which is multiplied by 0. A fade longer than the track is cut
// to its length.
void Track::fadeOut(double seconds) {
  const size_t count = std::min(samples.size(), static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < count; ++i)
    samples[samples.size() - 1 - i] *= static_cast<float>(i / static_cast<double>(count));
}

// Raises quiet tracks as well as lowering loud ones. A silent track is left alone, as its peak of
// 0 cannot be divided by.
void Track::normalise(double peak) {
  float top = 0;
  for (float s : samples) top = std::max(top, std::abs(s));
  if (top <= 0) return;
  const float gain = static_cast<float>(peak / top);
  for (float& s : samples) s *= gain;
}

namespace {

using Recipe = std::function<void(Track&)>;

// The length is fixed before the recipe runs, so it has to cover the last sound and its tail;
// whatever runs past it is lost.
struct Effect {
  double seconds;
  Recipe make;
};

const std::map<std::string, Effect>& effects() {
  static const std::map<std::string, Effect> table = {
      {"click",
       {0.12,
        [](Track& t) {
          t.tone(0, 0.05, 1400, 0.5, 0.001, 0.04, 1);
          t.noise(0, 0.02, 0.3, 4000);
        }}},
      {"chime",
       {0.9,
        [](Track& t) {
          t.bell(0, midi(84), 0.5);
          t.bell(0.08, midi(88), 0.4);
        }}},
      {"chime_all",
       {1.6,
        [](Track& t) {
          // A rising C major chord, its bells 0.1 seconds apart and 1 second long, so they ring
          // over each other; the last ends at 1.4 of the 1.6 seconds.
          const int notes[5] = {72, 76, 79, 84, 88};
          for (int i = 0; i < 5; ++i) t.bell(i * 0.1, midi(notes[i]), 0.4, 1.0);
        }}},
      {"applause",
       {2.2,
        [](Track& t) {
          for (int i = 0; i < 120; ++i)
            t.noise(t.random() * 1.9, 0.03, 0.3 + t.random() * 0.3, 2500, 0.001, 0.025, true);
          t.fadeOut(0.6);
        }}},
      {"buzz",
       {0.45,
        [](Track& t) {
          t.tone(0, 0.2, 180, 0.4, 0.005, 0.05, 2);
          t.tone(0.22, 0.2, 150, 0.4, 0.005, 0.08, 2);
        }}},
      {"tick",
       {0.12,
        [](Track& t) {
          t.tone(0, 0.03, 2200, 0.5, 0.001, 0.025);
          t.noise(0, 0.015, 0.3, 6000, 0.001, 0.01, true);
        }}},
      {"ring",
       {1.4,
        [](Track& t) {
          for (int i = 0; i < 6; ++i) t.bell(i * 0.12, midi(i % 2 ? 91 : 88), 0.35, 0.6);
        }}},
      {"flip", {0.25, [](Track& t) { t.noise(0, 0.2, 0.6, 3000, 0.02, 0.12, true); }}},
      {"flip_back",
       {0.3,
        [](Track& t) {
          t.noise(0, 0.12, 0.5, 2500, 0.01, 0.06, true);
          t.noise(0.12, 0.12, 0.4, 2000, 0.01, 0.08, true);
        }}},
      {"sparkle",
       {1.0,
        [](Track& t) {
          // Steps of five wrapped at twelve scatter the notes within an octave without repeating
          // one: 84, 89, 94, 87, 92, 85, 90, 95.
          for (int i = 0; i < 8; ++i) t.bell(i * 0.07, midi(84 + (i * 5) % 12), 0.25, 0.4);
        }}},
      {"lay_egg",
       {1.2,
        [](Track& t) {
          animals::cluck(t, 0, 0.35);
          t.tone(0.95, 0.1, 300, 0.5, 0.002, 0.08, 0, 900);
        }}},
      {"splat",
       {0.45,
        [](Track& t) {
          t.noise(0, 0.3, 0.7, 900, 0.002, 0.25);
          t.tone(0, 0.1, 200, 0.4, 0.002, 0.08, 0, 80);
        }}},
      {"swish", {0.35, [](Track& t) { t.noise(0, 0.3, 0.6, 1800, 0.08, 0.15, true); }}},
      {"flutter",
       {1.0,
        [](Track& t) {
          for (int i = 0; i < 8; ++i) t.noise(i * 0.11, 0.07, 0.5, 1200, 0.01, 0.05);
        }}},
      {"thud",
       {0.4,
        [](Track& t) {
          t.tone(0, 0.25, 120, 0.7, 0.002, 0.2, 0, 60);
          t.noise(0, 0.08, 0.3, 600);
        }}},
      {"plop", {0.3, [](Track& t) { t.tone(0, 0.15, 300, 0.6, 0.002, 0.1, 0, 700); }}},
      {"fan",
       {0.9,
        [](Track& t) {
          for (int i = 0; i < 2; ++i) t.noise(i * 0.3, 0.18, 0.5, 1500, 0.05, 0.1, true);
        }}},
      {"fall", {1.2, [](Track& t) { t.tone(0, 1.1, 1200, 0.3, 0.02, 0.2, 1, 300); }}},
      {"wobble",
       {0.7,
        [](Track& t) {
          for (int i = 0; i < 5; ++i)
            t.tone(i * 0.12, 0.1, i % 2 ? 500 : 600, 0.25, 0.005, 0.08, 1);
        }}},
      {"shatter",
       {0.9,
        [](Track& t) {
          t.noise(0, 0.5, 0.6, 6000, 0.001, 0.4, true);
          for (int i = 0; i < 10; ++i)
            t.bell(t.random() * 0.5, 2000 + t.random() * 3000, 0.12, 0.25);
        }}},
      {"rattle",
       {1.4,
        [](Track& t) {
          for (int i = 0; i < 12; ++i) t.bell(i * 0.1, 1500 + (i % 3) * 400, 0.18, 0.15);
        }}},
      {"thump",
       {0.6,
        [](Track& t) {
          t.tone(0, 0.2, 150, 0.6, 0.002, 0.15, 0, 70);
          t.tone(0.3, 0.15, 130, 0.4, 0.002, 0.12, 0, 70);
        }}},
      {"buzz_insect",
       {2.5,
        [](Track& t) {
          t.tone(0, 2.4, 220, 0.25, 0.1, 0.4, 3);
          t.tremolo(18, 0.6);
        }}},
      {"clang",
       {1.0,
        [](Track& t) {
          t.bell(0, 880, 0.4, 0.9);
          // The factor 1.07 pulls the second bell to about 1412 Hz, off the pure fifth above 880,
          // which makes the clash sound metallic.
          t.bell(0, 1320 * 1.07, 0.25, 0.7);
          t.noise(0, 0.05, 0.4, 5000, 0.001, 0.04, true);
        }}},
      {"scurry",
       {1.5,
        [](Track& t) {
          for (int i = 0; i < 16; ++i) t.noise(i * 0.09, 0.04, 0.4, 3000, 0.002, 0.03, true);
        }}},
      {"toot",
       {1.0,
        [](Track& t) {
          t.tone(0, 0.8, 110, 0.5, 0.02, 0.2, 2, 90);
          t.tremolo(25, 0.5);
        }}},
      {"chop",
       {0.5,
        [](Track& t) {
          t.noise(0, 0.08, 0.7, 2000, 0.001, 0.07);
          t.tone(0, 0.15, 220, 0.5, 0.001, 0.12, 0, 120);
        }}},
      {"whirr",
       {2.0,
        [](Track& t) {
          t.noise(0, 1.9, 0.4, 900, 0.2, 0.5);
          t.tremolo(8, 0.5);
        }}},
      {"chirp",
       {1.0,
        [](Track& t) {
          for (int i = 0; i < 6; ++i) t.noise(i * 0.15, 0.08, 0.4, 7000, 0.005, 0.05, true);
        }}},
      {"stomp",
       {2.0,
        [](Track& t) {
          for (int i = 0; i < 4; ++i) t.tone(i * 0.5, 0.2, 90, 0.7, 0.002, 0.18, 0, 50);
        }}},
      {"screech", {1.3, [](Track& t) { animals::eagleCry(t, 0, 0.35); }}},
      {"crack",
       {0.5,
        [](Track& t) {
          for (int i = 0; i < 3; ++i) t.noise(i * 0.08, 0.03, 0.6, 5000, 0.001, 0.02, true);
        }}},
      {"click_shut",
       {0.3,
        [](Track& t) {
          t.tone(0, 0.06, 900, 0.5, 0.001, 0.05, 1);
          t.tone(0.07, 0.06, 700, 0.4, 0.001, 0.05, 1);
        }}},
      {"drama",
       {1.6,
        [](Track& t) {
          // Notes 48, 51 and 55 form a C minor chord, on saw waves with a long release over a
          // short low thump.
          for (int n : {48, 51, 55}) t.tone(0, 1.5, midi(n), 0.25, 0.01, 0.8, 3);
          t.tone(0, 0.3, 60, 0.5, 0.002, 0.25);
        }}},
      {"peck",
       {1.0,
        [](Track& t) {
          for (int i = 0; i < 4; ++i) t.tone(i * 0.22, 0.04, 1200, 0.5, 0.001, 0.03, 1);
          // A contented murmur between the pecks.
          for (int i = 0; i < 2; ++i)
            animals::call(t,
                          {0.1 + i * 0.44, 0.08, 320, 330, 280, 0.3, 0.2, {550, 1100, 2600}, 0.3});
        }}},
      {"scatter",
       {0.7,
        [](Track& t) {
          for (int i = 0; i < 14; ++i)
            t.noise(t.random() * 0.5, 0.02, 0.35, 5000, 0.001, 0.015, true);
        }}},
      {"wriggle",
       {1.3,
        [](Track& t) {
          t.tone(0, 1.2, 400, 0.3, 0.05, 0.3, 1, 150);
          t.tremolo(6, 0.6);
        }}},
      {"flap_cloth",
       {1.0,
        [](Track& t) {
          t.noise(0, 0.25, 0.6, 1200, 0.01, 0.15);
          t.noise(0.4, 0.25, 0.5, 1200, 0.01, 0.15);
        }}},
      {"whoosh_spin",
       {1.8,
        [](Track& t) {
          for (int i = 0; i < 4; ++i) t.noise(i * 0.4, 0.35, 0.5, 1500 + i * 300, 0.1, 0.2, true);
        }}},
      {"treasure",
       {1.4,
        [](Track& t) {
          const int notes[4] = {76, 79, 84, 88};
          for (int i = 0; i < 4; ++i) t.bell(i * 0.12, midi(notes[i]), 0.35, 0.8);
        }}},
      {"doom",
       {1.6,
        [](Track& t) {
          const int notes[3] = {55, 54, 50};
          // The last note is held three times as long: it starts at 0.7 and ends at 1.6 seconds,
          // exactly the track's length.
          for (int i = 0; i < 3; ++i)
            t.tone(i * 0.35, i == 2 ? 0.9 : 0.3, midi(notes[i]), 0.4, 0.01, 0.2, 3);
        }}},
      {"groan_bird", {1.2, [](Track& t) { animals::squawk(t, 0, 0.35); }}},
      {"jingle_title",
       {1.8,
        [](Track& t) {
          const int notes[6] = {67, 72, 76, 79, 76, 84};
          for (int i = 0; i < 6; ++i) t.bell(i * 0.13, midi(notes[i]), 0.35, i == 5 ? 1.0 : 0.4);
        }}},
      {"jingle_short",
       {1.0,
        [](Track& t) {
          const int notes[3] = {72, 76, 79};
          for (int i = 0; i < 3; ++i) t.bell(i * 0.1, midi(notes[i]), 0.35, 0.6);
        }}},
      {"jingle_studio",
       {3.2,
        [](Track& t) {
          const int notes[8] = {60, 64, 67, 72, 69, 72, 76, 84};
          for (int i = 0; i < 8; ++i) t.bell(i * 0.22, midi(notes[i]), 0.32, i == 7 ? 1.4 : 0.5);
          // A low fifth swells in just before the last bell, which starts at 1.54 seconds, and
          // ends at 3.1, inside the 3.2 second track.
          for (int n : {48, 55}) t.tone(1.5, 1.6, midi(n), 0.15, 0.05, 1.0, 1);
        }}},
  };
  return table;
}

}  // namespace

// Because the peak is always brought to 0.8, the volumes within a recipe set only the balance
// between its sounds, not how loud the effect is. An unknown name throws.
std::vector<float> synthEffect(const std::string& recipe) {
  const auto found = effects().find(recipe);
  if (found == effects().end()) throw std::runtime_error("no sound recipe \"" + recipe + "\"");
  Track t(found->second.seconds, false, seedOf(recipe));
  found->second.make(t);
  t.normalise(0.8);
  return t.samples;
}

}  // namespace assetgen
