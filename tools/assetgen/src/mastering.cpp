#include "mastering.h"

#include <algorithm>
#include <cmath>

#include "loudness.h"
#include "ogg_writer.h"

namespace assetgen {

namespace {

constexpr float kCeiling = 0.89f;  // -1 dBFS: room for the encoder's overshoot

// The gain each sample may have, looking 1.5 ms ahead and behind, falling back to unity over
// 60 ms, and eased over 1.5 ms so that the gain itself makes no click.
std::vector<float> limiterGain(const std::vector<float>& x, bool loop) {
  const long n = static_cast<long>(x.size());
  const long reach = std::lround(0.0015 * kSampleRate);
  auto at = [&](const std::vector<float>& v, long i) {
    if (loop) return v[static_cast<size_t>(((i % n) + n) % n)];
    return v[static_cast<size_t>(std::clamp(i, 0L, n - 1))];
  };
  std::vector<float> need(x.size());
  for (long i = 0; i < n; ++i) {
    const float level = std::abs(x[static_cast<size_t>(i)]);
    need[static_cast<size_t>(i)] = level > kCeiling ? kCeiling / level : 1.0f;
  }
  std::vector<float> held(x.size());
  for (long i = 0; i < n; ++i) {
    float g = 1.0f;
    for (long k = -reach; k <= reach; ++k) g = std::min(g, at(need, i + k));
    held[static_cast<size_t>(i)] = g;
  }
  // Twice round a loop, so that its start releases from where its end left off.
  const float release = static_cast<float>(1 - std::exp(-1.0 / (0.06 * kSampleRate)));
  float level = 1.0f;
  for (int round = 0; round < (loop ? 2 : 1); ++round)
    for (auto& g : held) {
      level = std::min(g, level + (1.0f - level) * release);
      g = level;
    }
  std::vector<float> eased(x.size());
  const long half = reach / 2;
  for (long i = 0; i < n; ++i) {
    float sum = 0;
    for (long k = -half; k <= half; ++k) sum += at(held, i + k);
    eased[static_cast<size_t>(i)] = sum / static_cast<float>(2 * half + 1);
  }
  return eased;
}

}  // namespace

std::vector<float> master(std::vector<float> samples, double lufs, bool loop) {
  // The limiter takes a little loudness off; a second pass makes up for it.
  for (int pass = 0; pass < 3; ++pass) {
    const double now = loudnessLufs(samples);
    if (!std::isfinite(now)) return samples;
    const float gain = static_cast<float>(std::pow(10.0, (lufs - now) / 20));
    float peak = 0;
    for (float& s : samples) {
      s *= gain;
      peak = std::max(peak, std::abs(s));
    }
    if (peak <= kCeiling) return samples;
    const auto g = limiterGain(samples, loop);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= g[i];
    if (std::abs(loudnessLufs(samples) - lufs) < 0.2) return samples;
  }
  return samples;
}

}  // namespace assetgen
