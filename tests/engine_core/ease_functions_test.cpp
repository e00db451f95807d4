/*
 * Checks the easing curves as plain functions of progress, without nodes or frames: a table
 * compares single points with known values, and a second test looks for jumps where the bounce
 * changes arcs.
 */
#include "engine/actions/ease_functions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
namespace {

struct EaseCase {
  std::string name;
  std::function<float(float)> ease;
  float t;
  float expected;
};

// Samples cover each bounce arc and both ends of the bounce and back curves. The rate is an
// exponent: in(0.5, 3) is 0.5 cubed = 0.125, and out(0.125, 3) is the cube root, 0.5.
TEST(EaseFunctions, MatchTheirFormulas) {
  const EaseCase cases[] = {
      {"bounceOut start", ease::bounceOut, 0, 0},
      {"bounceOut first arc", ease::bounceOut, 0.2f, 7.5625f * 0.2f * 0.2f},
      {"bounceOut second arc", ease::bounceOut, 0.5f, 0.765625f},
      {"bounceOut third arc", ease::bounceOut, 0.8f, 0.94f},
      {"bounceOut last arc", ease::bounceOut, 0.95f, 0.98453125f},
      {"bounceOut end", ease::bounceOut, 1, 1},
      {"backIn start", ease::backIn, 0, 0},
      {"backIn undershoots", ease::backIn, 0.5f, -0.0876975f},
      {"backIn end", ease::backIn, 1, 1},
      {"backOut start", ease::backOut, 0, 0},
      {"backOut overshoots", ease::backOut, 0.5f, 1.0876975f},
      {"backOut end", ease::backOut, 1, 1},
      {"sineOut middle", ease::sineOut, 0.5f, 0.70710678f},
      {"sineOut end", ease::sineOut, 1, 1},
      {"in rate 2", [](float t) { return ease::in(t, 2); }, 0.5f, 0.25f},
      {"in rate 3", [](float t) { return ease::in(t, 3); }, 0.5f, 0.125f},
      {"out rate 2", [](float t) { return ease::out(t, 2); }, 0.25f, 0.5f},
      {"out rate 3", [](float t) { return ease::out(t, 3); }, 0.125f, 0.5f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.ease(c.t), c.expected, 1e-5f) << c.name;
  }
}

TEST(EaseFunctions, BounceOutIsContinuousAtItsBreakpoints) {
  // The arcs meet at these points. The steepest slope there is 5.5, so 1e-4 to the side changes
  // the value by at most about 5.5e-4, and a larger gap means mismatched arcs.
  for (float edge : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f}) {
    EXPECT_NEAR(ease::bounceOut(edge - 1e-4f), ease::bounceOut(edge + 1e-4f), 2e-3f) << edge;
  }
}

}  // namespace
}  // namespace engine
