#include "music.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "gamelan.h"
#include "synth.h"

namespace assetgen {

namespace {

using gamelan::Stroke;

// Five tones to the octave, in cents: slendro's near-equal steps sound open and sunny; the pelog
// subset, with its narrow steps, sounds solemn or uneasy.
const double kSlendro[5] = {0, 238, 477, 715, 955};
const double kPelog[5] = {0, 120, 270, 670, 785};

struct Tune {
  const double* scale;
  double tonic;       // hertz of the saron's lowest tone
  int cycles;         // gong cycles of sixteen beats in the loop
  double liveliness;  // 0 still .. 1 busy: the drum and the elaborating parts
  double flute;       // how often the flute sings, 0 never
  double ring;        // how long the bars ring, in seconds
};

const std::map<std::string, Tune>& tunes() {
  static const std::map<std::string, Tune> table = {
      {"theme", {kSlendro, 262, 4, 0.6, 0.7, 0.9}},
      {"play", {kSlendro, 294, 4, 0.85, 0.5, 0.6}},
      {"ending", {kSlendro, 262, 1, 0.3, 1.0, 1.6}},
      {"garden", {kSlendro, 277, 2, 0.35, 0.6, 1.4}},
      {"palace", {kPelog, 247, 2, 0.3, 0.35, 1.3}},
      {"tense", {kPelog, 208, 2, 0.55, 0.25, 1.0}},
      {"village", {kSlendro, 311, 3, 0.6, 0.8, 0.9}},
      {"waterfall", {kSlendro, 262, 1, 0.1, 0.5, 2.2}},
      {"arena", {kPelog, 233, 4, 0.9, 0.0, 0.6}},
      {"court", {kPelog, 220, 2, 0.35, 0.2, 1.3}},
      {"contest", {kPelog, 262, 3, 0.7, 0.4, 0.8}},
      {"celebration", {kSlendro, 294, 4, 0.95, 0.7, 0.6}}};
  return table;
}

class Ensemble {
 public:
  Ensemble(Track& t, const Tune& tune, double beat) : t_(t), tune_(tune), beat_(beat) {}

  // The frequency of a degree of the scale; 5 is the octave above 0.
  double pitch(int degree) const {
    const int octave = static_cast<int>(std::floor(degree / 5.0));
    const int step = degree - 5 * octave;
    return tune_.tonic * std::pow(2.0, octave + tune_.scale[step] / 1200);
  }

  // The core melody: four groups of four beats, each heading for a goal tone; the cycle's last
  // goal is the gong tone, so every cycle (and the loop) comes home to it.
  std::vector<int> melody(int beats) {
    std::vector<int> notes(static_cast<size_t>(beats));
    int previous = 0;
    for (int group = 0; group < beats / 4; ++group) {
      const bool cycleEnd = group % 4 == 3;
      int goal = cycleEnd ? 0 : 1 + pick(4);
      if (goal == previous) goal = (goal + 2) % 5;
      const int first = std::clamp(previous + pick(3) - 1, -1, 6);
      const int second = std::clamp((first + goal) / 2 + pick(3) - 1, -1, 6);
      const int third = std::clamp(goal + (pick(2) ? 1 : -1), -1, 6);
      const size_t base = static_cast<size_t>(group) * 4;
      notes[base] = first;
      notes[base + 1] = second;
      notes[base + 2] = third;
      notes[base + 3] = goal;
      previous = goal;
    }
    return notes;
  }

  void play(const std::vector<int>& notes, bool loop) {
    const int beats = static_cast<int>(notes.size());
    const double busy = tune_.liveliness;
    for (int i = 0; i < beats; ++i) {
      const double at = i * beat_;
      const int note = notes[static_cast<size_t>(i)];
      const int next = notes[static_cast<size_t>((i + 1) % beats)];
      const int inCycle = i % 16;
      // Saron on every beat, slenthem an octave below ringing on.
      gamelan::bar(t_, at, pitch(note), 0.16, tune_.ring * 2);
      if (busy < 0.7 || i % 2 == 0) gamelan::bar(t_, at, pitch(note) / 2, 0.12, tune_.ring * 4);
      // Peking an octave up: each tone twice, then the next one twice, anticipating it.
      const int split = busy > 0.55 ? 4 : 2;
      for (int k = 0; k < split; ++k)
        gamelan::bar(t_, at + k * beat_ / split, pitch(k < split / 2 ? note + 5 : next + 5), 0.05,
                     0.45);
      // Gender-like soft rolls in the slower moods, bonang knocks off the beat in the busy ones.
      if (busy < 0.5) {
        gamelan::bar(t_, at + beat_ / 2, pitch(next + 2), 0.045, tune_.ring * 1.8);
      } else {
        gamelan::kettle(t_, at + beat_ / 2, pitch(next + 5), 0.05, 0.5);
        if (busy > 0.8) gamelan::kettle(t_, at + beat_ * 0.75, pitch(note + 5), 0.035, 0.4);
      }
      // The gong cycle: gong at its start, kenong on each group's goal, kempul between, kethuk
      // on the off beats.
      if (inCycle == 0) gamelan::gong(t_, at, tune_.tonic / 4, 0.42, 9);
      if (inCycle % 4 == 3) gamelan::kettle(t_, at, pitch(note), 0.1, 1.6);
      if (inCycle == 5 || inCycle == 9 || inCycle == 13)
        gamelan::gong(t_, at, pitch(note) / 2, 0.16, 2.5);
      if (inCycle % 2 == 1) gamelan::kettle(t_, at + beat_ / 2, tune_.tonic * 0.94, 0.05, 0.12);
      drum(at, inCycle);
      if (inCycle % 4 == 2 && tune_.flute > 0 && t_.random() < tune_.flute) {
        // The flute rises into the coming goal tone and holds it.
        const int goal = notes[static_cast<size_t>(i + 1 < beats ? i + 1 : 0)];
        const bool leadIn = t_.random() < 0.5;
        if (leadIn) gamelan::flute(t_, at, beat_ * 0.5, pitch(goal + 6), 0.05, false);
        gamelan::flute(t_, at + beat_ * (leadIn ? 0.5 : 0.0), beat_ * (leadIn ? 2.0 : 2.5),
                       pitch(goal + 5), 0.06, true);
      }
    }
    if (!loop) gamelan::gong(t_, (beats - 1) * beat_, tune_.tonic / 4, 0.4, 6.5);
  }

 private:
  int pick(int count) { return static_cast<int>(t_.random() * count) % count; }

  void drum(double at, int inCycle) {
    const double busy = tune_.liveliness;
    const double v = 0.22;
    if (busy < 0.3) {
      if (inCycle % 4 == 0) gamelan::drum(t_, at, Stroke::Dhung, v);
      if (inCycle % 4 == 2) gamelan::drum(t_, at, Stroke::Tak, v * 0.6);
      return;
    }
    // Four strokes to the beat, chosen from a pattern that fills towards each group's goal.
    static const char* calm = "D.t.T.t.D.D.t.k.";
    static const char* busyPattern = "D.tkT.tkD.DtT.kt";
    const char* pattern = busy > 0.65 ? busyPattern : calm;
    for (int k = 0; k < 4; ++k) {
      const char c = pattern[(inCycle % 4) * 4 + k];
      const double when = at + k * beat_ / 4;
      if (c == 'D') gamelan::drum(t_, when, Stroke::Dhung, v);
      if (c == 'T') gamelan::drum(t_, when, Stroke::Tung, v * 0.8);
      if (c == 't') gamelan::drum(t_, when, Stroke::Tak, v * 0.55);
      if (c == 'k') gamelan::drum(t_, when, Stroke::Ket, v * 0.5);
    }
  }

  Track& t_;
  const Tune& tune_;
  double beat_;
};

void addBed(Track& t, const std::string& bed, double seconds) {
  if (bed == "birds") {
    for (int i = 0; i < static_cast<int>(seconds * 0.8); ++i) {
      const double at = t.random() * seconds, f = 2500 + t.random() * 1500;
      for (int k = 0; k < 3; ++k) t.chirp(at + k * 0.09, 0.07, f, f * 1.3, 0.05);
    }
  } else if (bed == "water") {
    t.noise(0, seconds, 0.12, 1800, 0.001, 0.001);
    t.noise(0, seconds, 0.08, 400, 0.001, 0.001);
  } else if (bed == "crowd" || bed == "cheer") {
    t.noise(0, seconds, 0.1, 700, 0.001, 0.001);
    for (int i = 0; i < static_cast<int>(seconds * 2); ++i)
      t.tone(t.random() * seconds, 0.4 + t.random() * 0.5, 140 + t.random() * 160, 0.02, 0.1, 0.3,
             3);
    if (bed == "cheer")
      for (int i = 0; i < static_cast<int>(seconds * 0.4); ++i)
        t.noise(t.random() * seconds, 0.8, 0.08, 2000, 0.2, 0.5);
  }
}

double levelDb(const std::vector<float>& s, long from, long count) {
  const long n = static_cast<long>(s.size());
  double sum = 0;
  for (long i = from; i < from + count; ++i) {
    const double v = s[static_cast<size_t>(((i % n) + n) % n)];
    sum += v * v;
  }
  return 10 * std::log10(sum / static_cast<double>(count) + 1e-20);
}

// Where a loop begins: a moment shortly before the first gong, chosen where the sound just before
// it is as loud as the sound just after (the listener then hears no seam where the loop restarts),
// and the circle turned to begin there. The music so opens with a short lead-in to the gong.
void startBeforeTheGong(std::vector<float>& s, double beat) {
  const long n = static_cast<long>(s.size());
  const long window = kSampleRate / 10, step = kSampleRate / 200;
  long best = 0;
  double bestGap = 1e9;
  for (long lead = step; lead < std::lround(beat * kSampleRate); lead += step) {
    const double gap = std::abs(levelDb(s, -lead - window, window) - levelDb(s, -lead, window));
    if (gap < bestGap - 0.25) {
      bestGap = gap;
      best = lead;
    }
  }
  std::rotate(s.begin(), s.begin() + (n - best), s.end());
}

}  // namespace

std::vector<float> synthMusic(const std::string& tune, double seconds, const std::string& bed,
                              bool loop) {
  const auto found = tunes().find(tune);
  if (found == tunes().end()) throw std::runtime_error("no tune \"" + tune + "\"");
  const Tune& tn = found->second;
  Track t(seconds, loop, seedOf(tune));
  const int beats = tn.cycles * 16;
  Ensemble ensemble(t, tn, seconds / beats);
  ensemble.play(ensemble.melody(beats), loop);
  addBed(t, bed, seconds);
  if (loop)
    startBeforeTheGong(t.samples, seconds / beats);
  else
    t.fadeOut(std::min(1.5, seconds / 3));
  t.normalise(0.7);
  return t.samples;
}

}  // namespace assetgen
