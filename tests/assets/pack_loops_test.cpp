// Every looping sound of the generated pack runs on from its end into its start without a seam:
// as loud just before the loop point as just after it, and without a jump in the wave there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "manifest.h"
#include "ogg_reader.h"

namespace {

double levelDb(const std::vector<float>& s, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count; ++i) sum += s[i] * s[i];
  return 10 * std::log10(sum / static_cast<double>(count) + 1e-20);
}

TEST(Loops, EndWhereTheyBegin) {
  const auto manifest = assetgen::Manifest::load(std::string(NOLU_CONTENT_DIR) + "/manifest.json");
  int loops = 0;
  for (const auto& entry : manifest.entries()) {
    if (entry.make != "music" || !entry.data.value("loop", false)) continue;
    SCOPED_TRACE(entry.file);
    ++loops;
    const auto pcm = assetgen::readOgg(std::string(NOLU_PACK_DIR) + "/" + entry.file);
    ASSERT_TRUE(pcm);
    ASSERT_EQ(pcm->channels, 1);
    const auto& s = pcm->samples;
    const size_t window = static_cast<size_t>(pcm->rate / 10);
    ASSERT_GT(s.size(), 4 * window);
    // The last and the first 100 ms within 3 dB, and neither a fade to silence.
    const double tail = levelDb(s, s.size() - window, window), head = levelDb(s, 0, window);
    EXPECT_NEAR(tail, head, 3.0);
    EXPECT_GT(std::min(tail, head), -50.0);
    // The step from the last sample to the first no bigger than the loop's own larger steps.
    std::vector<float> steps(s.size() - 1);
    for (size_t i = 0; i + 1 < s.size(); ++i) steps[i] = std::abs(s[i + 1] - s[i]);
    const size_t percentile = steps.size() * 99 / 100;
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(percentile),
                     steps.end());
    EXPECT_LE(std::abs(s.front() - s.back()), steps[percentile]);
  }
  EXPECT_GE(loops, 10);
}

}  // namespace
