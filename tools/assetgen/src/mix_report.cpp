#include "mix_report.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace assetgen {

namespace {

constexpr double kHop = 0.1;  // momentary loudness every 100 ms, over 400 ms

struct Moment {
  double lufs;
  double meanSquare;
  double quietest;  // mean square of the quietest 100 ms of the 400
};

// Momentary loudness (as of one mono channel heard on both speakers) and mean square of a
// mono signal, every 100 ms.
std::vector<Moment> moments(const std::vector<float>& mono, int rate) {
  std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> state(
      ebur128_init(1, static_cast<unsigned long>(rate), EBUR128_MODE_M),
      [](ebur128_state* s) { ebur128_destroy(&s); });
  ebur128_set_channel(state.get(), 0, EBUR128_DUAL_MONO);
  const size_t hop = static_cast<size_t>(std::lround(kHop * rate));
  std::vector<Moment> out;
  std::vector<double> squares;
  for (size_t at = 0; at + hop <= mono.size(); at += hop) {
    ebur128_add_frames_float(state.get(), mono.data() + at, hop);
    double sum = 0;
    for (size_t i = at; i < at + hop; ++i) sum += mono[i] * mono[i];
    squares.push_back(sum / static_cast<double>(hop));
    double lufs = -HUGE_VAL;
    ebur128_loudness_momentary(state.get(), &lufs);
    const size_t n = squares.size();
    double ms = 0, quietest = squares[n - 1];
    for (size_t k = n >= 4 ? n - 4 : 0; k < n; ++k) {
      ms += squares[k] / 4;
      quietest = std::min(quietest, squares[k]);
    }
    out.push_back({lufs, ms, n >= 4 ? quietest : 0});
  }
  return out;
}

double powerMean(const std::vector<double>& values) {
  double sum = 0;
  for (double v : values) sum += std::pow(10.0, v / 10);
  return values.empty() ? -HUGE_VAL : 10 * std::log10(sum / static_cast<double>(values.size()));
}

}  // namespace

std::optional<MixReport> measureMix(const Pcm& separated) {
  if (separated.channels != 2) return std::nullopt;
  const size_t frames = separated.frames();
  std::vector<float> voice(frames), rest(frames), both(frames);
  for (size_t i = 0; i < frames; ++i) {
    voice[i] = separated.samples[2 * i];
    rest[i] = separated.samples[2 * i + 1];
    both[i] = voice[i] + rest[i];
  }
  const auto spoken = moments(voice, separated.rate), under = moments(rest, separated.rate),
             heard = moments(both, separated.rate);
  // Speaking: within 10 LU of the narration's own level, as the standard's relative gate keeps,
  // and sounding all through the 400 ms (a window across the start or end of a line would
  // count what plays before or after it as playing under it).
  const double sounding = std::pow(10.0, -50.0 / 10);
  std::vector<double> loud;
  for (const auto& m : spoken)
    if (m.lufs > -70) loud.push_back(m.lufs);
  if (loud.empty()) return std::nullopt;
  const double gate = powerMean(loud) - 10;
  size_t first = 0;
  auto speaking = [&](const Moment& m) { return m.lufs > gate && m.quietest > sounding; };
  while (first < spoken.size() && !speaking(spoken[first])) ++first;
  std::vector<double> v, o, h, vMs, oMs;
  for (size_t i = first; i < spoken.size(); ++i) {
    if (!speaking(spoken[i])) continue;
    v.push_back(spoken[i].lufs);
    o.push_back(under[i].lufs);
    h.push_back(heard[i].lufs);
    vMs.push_back(10 * std::log10(spoken[i].meanSquare + 1e-20));
    oMs.push_back(10 * std::log10(under[i].meanSquare + 1e-20));
  }
  return MixReport{powerMean(v),
                   powerMean(o),
                   powerMean(h),
                   powerMean(vMs),
                   powerMean(oMs),
                   static_cast<double>(v.size()) * kHop,
                   (static_cast<double>(first) - 3) * kHop};
}

}  // namespace assetgen
