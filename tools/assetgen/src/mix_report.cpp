#include "mix_report.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace assetgen {

namespace {

constexpr double kHop = 0.1;  // momentary loudness every 100 ms, over 400 ms

// Mean square of each 10 ms of a recording, all channels together.
std::vector<double> envelope(const Pcm& pcm) {
  const size_t frame = static_cast<size_t>(pcm.rate / 100) * static_cast<size_t>(pcm.channels);
  std::vector<double> out(pcm.samples.size() / frame);
  for (size_t i = 0; i < out.size(); ++i) {
    double sum = 0;
    for (size_t k = 0; k < frame; ++k)
      sum += pcm.samples[i * frame + k] * pcm.samples[i * frame + k];
    out[i] = sum / static_cast<double>(frame);
  }
  return out;
}

// The shift, in 10 ms steps within two seconds, at which a part best matches the full mix.
long lineUp(const std::vector<double>& full, const std::vector<double>& part) {
  long best = 0;
  double bestScore = -1;
  for (long lag = -200; lag <= 200; ++lag) {
    double score = 0, norm = 0;
    for (long i = 0; i < static_cast<long>(full.size()); ++i) {
      const long j = i + lag;
      if (j < 0 || j >= static_cast<long>(part.size())) continue;
      score += full[static_cast<size_t>(i)] * part[static_cast<size_t>(j)];
      norm += part[static_cast<size_t>(j)] * part[static_cast<size_t>(j)];
    }
    if (norm > 0 && score / std::sqrt(norm) > bestScore) {
      bestScore = score / std::sqrt(norm);
      best = lag;
    }
  }
  return best;
}

struct Moment {
  double lufs;
  double meanSquare;
};

// Momentary loudness and mean square of the part, shifted, every 100 ms from `from` to `to`.
std::vector<Moment> moments(const Pcm& pcm, long shiftFrames, double from, double to) {
  std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> state(
      ebur128_init(static_cast<unsigned>(pcm.channels), static_cast<unsigned long>(pcm.rate),
                   EBUR128_MODE_M),
      [](ebur128_state* s) { ebur128_destroy(&s); });
  const long hop = std::lround(kHop * pcm.rate);
  const long frames = static_cast<long>(pcm.frames());
  std::vector<Moment> out;
  std::vector<float> chunk(static_cast<size_t>(hop * pcm.channels));
  std::vector<double> squares;
  for (long at = std::lround(from * pcm.rate) - 3 * hop; at + hop <= std::lround(to * pcm.rate);
       at += hop) {
    double sum = 0;
    for (long i = 0; i < hop; ++i) {
      const long source = at + i + shiftFrames;
      for (int c = 0; c < pcm.channels; ++c) {
        const float v = source >= 0 && source < frames
                            ? pcm.samples[static_cast<size_t>(source * pcm.channels + c)]
                            : 0.0f;
        chunk[static_cast<size_t>(i * pcm.channels + c)] = v;
        sum += v * v;
      }
    }
    ebur128_add_frames_float(state.get(), chunk.data(), static_cast<size_t>(hop));
    squares.push_back(sum / static_cast<double>(hop * pcm.channels));
    if (squares.size() < 4) continue;
    double lufs = -HUGE_VAL;
    ebur128_loudness_momentary(state.get(), &lufs);
    const double ms = (squares[squares.size() - 1] + squares[squares.size() - 2] +
                       squares[squares.size() - 3] + squares[squares.size() - 4]) /
                      4;
    out.push_back({lufs, ms});
  }
  return out;
}

double powerMean(const std::vector<double>& values) {
  double sum = 0;
  for (double v : values) sum += std::pow(10.0, v / 10);
  return values.empty() ? -HUGE_VAL : 10 * std::log10(sum / static_cast<double>(values.size()));
}

}  // namespace

MixReport measureMix(const Pcm& full, const Pcm& narration, const Pcm& others, double from,
                     double to) {
  const auto reference = envelope(full);
  const long step = full.rate / 100;
  const long narrationShift = lineUp(reference, envelope(narration)) * step;
  const long othersShift = lineUp(reference, envelope(others)) * step;
  const auto spoken = moments(narration, narrationShift, from, to);
  const auto rest = moments(others, othersShift, from, to);
  // Speaking: the narration's momentary loudness within 10 LU of its loudest stretch's level,
  // as the standard's relative gate would keep it.
  std::vector<double> all;
  for (const auto& m : spoken)
    if (m.lufs > -70) all.push_back(m.lufs);
  const double gate = powerMean(all) - 10;
  std::vector<double> voice, under, voiceMs, underMs;
  for (size_t i = 0; i < std::min(spoken.size(), rest.size()); ++i) {
    if (!(spoken[i].lufs > gate && spoken[i].lufs > -70)) continue;
    voice.push_back(spoken[i].lufs);
    under.push_back(rest[i].lufs);
    voiceMs.push_back(10 * std::log10(spoken[i].meanSquare + 1e-20));
    underMs.push_back(10 * std::log10(rest[i].meanSquare + 1e-20));
  }
  return {powerMean(voice),
          powerMean(under),
          powerMean(voiceMs),
          powerMean(underMs),
          static_cast<double>(voice.size()) * kHop,
          static_cast<double>(narrationShift) / full.rate,
          static_cast<double>(othersShift) / full.rate};
}

}  // namespace assetgen
