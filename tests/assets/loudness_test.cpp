// Loudness measurement and mastering on signals whose loudness is known.
#include "loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mastering.h"
#include "mix_report.h"
#include "ogg_writer.h"

namespace {

std::vector<float> sine(double seconds, double amplitude, double freq = 997) {
  std::vector<float> out(static_cast<size_t>(seconds * assetgen::kSampleRate));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<float>(amplitude * std::sin(2 * M_PI * freq * i / assetgen::kSampleRate));
  return out;
}

float peak(const std::vector<float>& samples) {
  float top = 0;
  for (float s : samples) top = std::max(top, std::abs(s));
  return top;
}

TEST(Loudness, MeasuresASineAsTheStandardDoes) {
  // A 1 kHz sine at -20 dBFS on one channel reads -23 LUFS, however short it is.
  for (double seconds : {3.0, 0.5, 0.1}) {
    SCOPED_TRACE(seconds);
    EXPECT_NEAR(assetgen::loudnessLufs(sine(seconds, 0.1)), -23.0, 0.15);
  }
  EXPECT_FALSE(std::isfinite(assetgen::loudnessLufs(std::vector<float>(22050, 0.0f))));
  EXPECT_FALSE(std::isfinite(assetgen::loudnessLufs(std::vector<float>{})));
}

TEST(Mastering, ReachesTheTargetWithPeaksUnderTheCeiling) {
  struct Case {
    const char* what;
    std::vector<float> samples;
    double lufs;
  };
  // A quiet tone raised a long way, and one with a spike far above its body.
  auto spiky = sine(2.0, 0.05, 300);
  for (size_t i = 10000; i < 10040; ++i) spiky[i] = 0.9f;
  const Case cases[] = {{"quiet tone to narration", sine(2.0, 0.01, 300), -16},
                        {"spike held down", spiky, -12},
                        {"loud tone to a music bed", sine(2.0, 0.9, 300), -28}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto out = assetgen::master(c.samples, c.lufs, false);
    EXPECT_NEAR(assetgen::loudnessLufs(out), c.lufs, 0.3);
    EXPECT_LE(peak(out), 0.9f);
  }
}

TEST(Mastering, LimitsALoopRoundItsSeam) {
  // Loud just before the seam: the held-down gain carries on into the start of the loop, which
  // would otherwise jump from the limited end to an unlimited start.
  auto loop = sine(1.0, 0.2, 441);
  for (size_t i = loop.size() - 441; i < loop.size(); ++i) loop[i] *= 5;
  const auto out = assetgen::master(loop, assetgen::loudnessLufs(loop), true);
  EXPECT_LE(peak(out), 0.9f);
  const float gainEnd = out[out.size() - 2] / loop[loop.size() - 2], gainStart = out[1] / loop[1];
  EXPECT_LT(gainEnd, 0.95f);
  EXPECT_NEAR(gainStart, gainEnd, 0.02f);
}

TEST(MixReport, MeasuresTheNarrationAgainstTheRestWhileItSpeaks) {
  // Left: two spoken lines with a pause; right: a bed 12 dB under them, which swells in the
  // pause. The swell is left out: only the moments of speech count.
  const int rate = 44100;
  assetgen::Pcm apart{{}, 2, rate};
  for (int i = 0; i < rate * 10; ++i) {
    const double t = static_cast<double>(i) / rate;
    const bool speaking = (t > 1 && t < 4) || (t > 6 && t < 9);
    const double voice = speaking ? 0.2 * std::sin(2 * M_PI * 997 * t) : 0;
    const double bed = (speaking ? 0.05 : 0.3) * std::sin(2 * M_PI * 500 * t);
    apart.samples.push_back(static_cast<float>(voice));
    apart.samples.push_back(static_cast<float>(bed));
  }
  const auto report = assetgen::measureMix(apart);
  ASSERT_TRUE(report);
  EXPECT_NEAR(report->narrationLufs - report->othersLufs, 12.0, 1.0);
  EXPECT_NEAR(report->firstWords, 1.0, 0.3);
  EXPECT_NEAR(report->speakingSeconds, 6.0, 0.8);
  EXPECT_FALSE(assetgen::measureMix(assetgen::Pcm{std::vector<float>(rate, 0.1f), 1, rate}));
}

}  // namespace
