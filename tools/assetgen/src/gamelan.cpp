#include "gamelan.h"

#include <algorithm>
#include <cmath>

namespace assetgen::gamelan {

namespace {

constexpr double kRate = kSampleRate;

// A decaying sine partial, summed into the track: rises over `attack`, falls by 60 dB over
// `ring`. A two-term recursion keeps it cheap for long gong tails.
void partial(Track& t, double at, double freq, double volume, double ring, double attack = 0.002,
             double phase = 0) {
  if (freq <= 0 || freq >= kRate / 2 || volume <= 0) return;
  const long start = std::lround(at * kRate);
  const long count = std::lround(ring * kRate);
  const double w = 2 * M_PI * freq / kRate;
  const double c = 2 * std::cos(w);
  double s1 = std::sin(phase - w), s2 = std::sin(phase - 2 * w);
  const double fall = std::exp(std::log(1e-3) / (ring * kRate));
  const long rise = std::max(1L, std::lround(attack * kRate));
  const long n = static_cast<long>(t.samples.size());
  double env = volume;
  // Walks the track itself, wrapping round a loop, rather than adding sample by sample.
  long where = t.slot(start);
  for (long i = 0; i < count; ++i) {
    const double s = c * s1 - s2;
    s2 = s1;
    s1 = s;
    const double up = i < rise ? 0.5 - 0.5 * std::cos(M_PI * i / rise) : 1.0;
    if (where >= 0) t.samples[static_cast<size_t>(where)] += static_cast<float>(env * up * s);
    env *= fall;
    if (t.loops()) {
      if (++where == n) where = 0;
    } else {
      where = t.slot(start + i + 1);
    }
  }
}

}  // namespace

void bar(Track& t, double at, double freq, double volume, double ring) {
  // Ratios of a free bar's first modes, each dying faster than the one below.
  const double ratios[3] = {1.0, 2.76, 5.40};
  const double levels[3] = {1.0, 0.28, 0.08};
  for (int k = 0; k < 3; ++k) {
    const double f = freq * ratios[k];
    partial(t, at, f, volume * levels[k], ring / (1 + 1.8 * k), 0.002);
    partial(t, at, f + 3.5, volume * levels[k] * 0.6, ring / (1 + 1.8 * k), 0.002, 1.0);
  }
  t.noise(at, 0.012, volume * 0.25, std::min(6000.0, freq * 6), 0.0005, 0.01);
}

void kettle(Track& t, double at, double freq, double volume, double ring) {
  const double ratios[4] = {1.0, 1.52, 2.0, 3.02};
  const double levels[4] = {1.0, 0.22, 0.35, 0.1};
  for (int k = 0; k < 4; ++k)
    partial(t, at, freq * ratios[k], volume * levels[k], ring / (1 + k), 0.003);
  partial(t, at, freq * 1.005, volume * 0.5, ring, 0.003, 2.0);
  t.noise(at, 0.02, volume * 0.2, 3000, 0.001, 0.015);
}

void gong(Track& t, double at, double freq, double volume, double ring) {
  // Two hums a fraction of a hertz apart pulse slowly; the upper modes bloom and fade first.
  partial(t, at, freq, volume, ring, 0.06);
  partial(t, at, freq + 0.7, volume * 0.8, ring, 0.06, 1.3);
  partial(t, at, freq * 2.01, volume * 0.35, ring * 0.6, 0.04);
  partial(t, at, freq * 2.93, volume * 0.2, ring * 0.35, 0.03);
  partial(t, at, freq * 4.1, volume * 0.08, ring * 0.2, 0.02);
  t.noise(at, 0.05, volume * 0.12, 400, 0.005, 0.04);
}

void drum(Track& t, double at, Stroke stroke, double volume) {
  switch (stroke) {
    case Stroke::Dhung:
      t.tone(at, 0.35, 125, volume, 0.002, 0.3, 0, 78);
      t.noise(at, 0.03, volume * 0.3, 700, 0.001, 0.025);
      break;
    case Stroke::Tung:
      t.tone(at, 0.22, 240, volume * 0.7, 0.002, 0.2, 0, 205);
      t.noise(at, 0.02, volume * 0.2, 1500, 0.001, 0.015);
      break;
    case Stroke::Tak:
      t.noise(at, 0.05, volume * 0.8, 3500, 0.0005, 0.045, true);
      t.tone(at, 0.06, 420, volume * 0.35, 0.001, 0.05, 0, 380);
      break;
    case Stroke::Ket:
      t.tone(at, 0.05, 520, volume * 0.4, 0.001, 0.04);
      t.noise(at, 0.02, volume * 0.3, 2500, 0.0005, 0.015, true);
      break;
  }
}

void flute(Track& t, double at, double length, double freq, double volume, bool grace) {
  const long start = std::lround(at * kRate);
  const long count = std::lround(length * kRate);
  const double attack = 0.06, release = std::min(0.12, length * 0.4);
  // Breath: noise through a narrow resonance at the note, and a little air above it.
  const double r = std::exp(-M_PI * freq / 8 / kRate);
  const double a1 = 2 * r * std::cos(2 * M_PI * freq / kRate), a2 = r * r;
  double y1 = 0, y2 = 0, phase = 0;
  for (long i = 0; i < count; ++i) {
    const double time = i / kRate;
    double env = std::min(1.0, time / attack);
    if (length - time < release) env *= std::max(0.0, (length - time) / release);
    const double slide = grace && time < 0.07 ? std::pow(2.0, -2.0 / 12 * (1 - time / 0.07)) : 1;
    const double settle = std::clamp((time - 0.25) / 0.3, 0.0, 1.0);
    const double vibrato = 1 + 0.012 * settle * std::sin(2 * M_PI * 5.2 * time);
    phase += freq * slide * vibrato / kRate;
    const double p = 2 * M_PI * phase;
    const double tone = std::sin(p) + 0.18 * std::sin(2 * p) + 0.06 * std::sin(3 * p);
    const double white = t.random() * 2 - 1;
    const double y = (1 - r) * white + a1 * y1 - a2 * y2;
    y2 = y1;
    y1 = y;
    t.add(start + i, volume * env * (tone + 1.5 * y + 0.03 * white));
  }
}

}  // namespace assetgen::gamelan
