/*
 * Synthesises short animal sounds and adds them to a Track. Voiced sounds go through call(), which
 * sends a saw wave of gliding pitch through three parallel resonances and shapes the sum with a
 * rasp and a fade at both ends. The functions after it place such calls on the track by start time
 * in seconds, some with bursts of noise, while peep is built from plain tones.
 */
#include "animals.h"

#include <algorithm>
#include <cmath>

namespace assetgen::animals {

namespace {

constexpr double kRate = kSampleRate;

// A saw wave with its step smoothed (polyBLEP), so that high calls do not alias into hiss.
double saw(double phase, double step) {
  // Phase counts whole cycles and keeps growing, so only its fraction is used. The corrections
  // below bring both sides of the jump to 0: at p = 0, v is -1 and x is 0, so -1 is subtracted.
  double p = phase - std::floor(phase);
  double v = 2 * p - 1;
  if (p < step) {
    const double x = p / step;
    v -= x + x - x * x - 1;
  } else if (p > 1 - step) {
    const double x = (p - 1) / step;
    v -= x * x + x + x + 1;
  }
  return v;
}

struct Resonance {
  double a1, a2, gain, y1 = 0, y2 = 0;
  Resonance(double freq, double width) {
    // Stays below 1 for a positive width, which lets the ringing die out; a wider resonance gives
    // a smaller r and dies out sooner.
    const double r = std::exp(-M_PI * width / kRate);
    a1 = 2 * r * std::cos(2 * M_PI * freq / kRate);
    a2 = -r * r;
    gain = 1 - r;
  }
  double operator()(double x) {
    const double y = gain * x + a1 * y1 + a2 * y2;
    // The older output has to be saved before y1 is overwritten.
    y2 = y1;
    y1 = y;
    return y;
  }
};

}  // namespace

void call(Track& t, const Call& c) {
  const long start = std::lround(c.at * kRate);
  const long count = std::lround(c.length * kRate);
  // Made anew for each call, so no ringing carries over from the syllable before.
  Resonance filters[3] = {{c.formants[0], 120}, {c.formants[1], 180}, {c.formants[2], 260}};
  const double gains[3] = {1.0, 0.7, 0.35};
  double phase = 0, flutter = 0;
  for (long i = 0; i < count; ++i) {
    const double p = static_cast<double>(i) / count, time = i / kRate;
    // Two straight glides: from 400 over a peak of 600 to 500 with peakAt 0.5, p = 0.25 gives 500
    // and p = 0.75 gives 550. As p stays below 1, a peakAt of 0 or 1 does not divide by zero.
    const double f0 = p < c.peakAt ? c.from + (c.peak - c.from) * (p / c.peakAt)
                                   : c.peak + (c.to - c.peak) * ((p - c.peakAt) / (1 - c.peakAt));
    const double f =
        f0 * (1 + c.vibrato * std::sin(2 * M_PI * 6 * time) + 0.01 * (t.random() - 0.5));
    // Summed step by step instead of computed from the time, so that a change of pitch bends the
    // wave without a jump.
    phase += f / kRate;
    const double source = saw(phase, f / kRate);
    double out = 0;
    for (int k = 0; k < 3; ++k) out += gains[k] * filters[k](source);
    // Moves 2% of the way to a new random value per sample. It starts at 0, so the rasp creeps in
    // during each call.
    flutter += (t.random() - flutter) * 0.02;
    const double rasp = 1 - c.rough * (0.5 + 0.5 * std::sin(2 * M_PI * 32 * time)) * flutter * 2;
    // Fades in over 12 ms and out over the last 40 ms. A call of 0.07 s is at full level from 12
    // to 30 ms; below 52 ms the two fades overlap and multiply.
    double env = std::min(1.0, time / 0.012);
    const double left = c.length - time;
    if (left < 0.04) env *= std::max(0.0, left / 0.04);
    t.add(start + i, c.volume * 8 * env * rasp * out);
  }
}

void crow(Track& t, double at, double volume) {
  const Call syllables[] = {
      {at, 0.13, 560, 600, 620, 0.5, volume, {800, 1500, 2900}, 0.1},
      {at + 0.2, 0.13, 600, 650, 680, 0.5, volume, {800, 1500, 2900}, 0.1},
      {at + 0.4, 0.16, 650, 720, 760, 0.6, volume, {750, 1400, 2800}, 0.7},
      {at + 0.6, 1.0, 780, 920, 600, 0.3, volume * 1.1, {900, 1700, 3100}, 0.3, 0.02},
  };
  for (const auto& s : syllables) call(t, s);
  // Starts just as the last syllable ends, at 0.6 + 1.0 = 1.6 s.
  t.noise(at + 1.6, 0.04, volume * 0.3, 3000, 0.002, 0.03, true);
}

void cluck(Track& t, double at, double volume) {
  for (int i = 0; i < 3; ++i) {
    call(t, {at + i * 0.15, 0.07, 340, 330, 290, 0.3, volume, {550, 1100, 2600}, 0.2});
    t.noise(at + i * 0.15, 0.01, volume * 0.4, 2500, 0.0005, 0.008, true);
  }
  call(t, {at + 0.48, 0.38, 380, 580, 420, 0.4, volume * 1.1, {650, 1300, 2800}, 0.5, 0.01});
}

void peep(Track& t, double at, double volume) {
  for (int i = 0; i < 2; ++i) {
    t.tone(at + i * 0.13, 0.09, 4300, volume, 0.005, 0.03, 0, 3100);
    // Doubles both frequencies of the tone above at 12% of its volume, a faint octave over it.
    t.tone(at + i * 0.13, 0.09, 8600, volume * 0.12, 0.005, 0.03, 0, 6200);
  }
}

void eagleCry(Track& t, double at, double volume) {
  call(t, {at, 0.7, 1900, 2500, 1400, 0.25, volume, {2300, 4300, 6500}, 0.25, 0.03});
  call(t, {at + 0.8, 0.4, 2100, 2400, 1600, 0.3, volume * 0.8, {2300, 4300, 6500}, 0.25, 0.03});
}

void squawk(Track& t, double at, double volume) {
  call(t, {at, 0.8, 720, 760, 430, 0.15, volume, {850, 1600, 2900}, 0.8, 0.06});
  // The long call ends at 0.8 s; these two follow at 0.85 and 0.98 s, half as loud.
  for (int i = 0; i < 2; ++i)
    call(t, {at + 0.85 + i * 0.13, 0.08, 380, 360, 320, 0.3, volume * 0.5, {600, 1200, 2600}, 0.3});
}

}  // namespace assetgen::animals
