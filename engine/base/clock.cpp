/*
 * Holds the engine's time in variables that only the two setters change.
 */
#include "engine/base/clock.h"

#include <cmath>
#include <ctime>

namespace engine::clock {
namespace {

double nowSeconds = 0;
int64_t wallEpoch = 0;
bool wallFollowsVirtualTime = false;

}  // namespace

double now() { return nowSeconds; }

int64_t wallSeconds() {
  // Whole seconds only: epoch 1000 with now() at 2.9 gives 1002.
  if (wallFollowsVirtualTime) return wallEpoch + static_cast<int64_t>(std::floor(nowSeconds));
  return static_cast<int64_t>(std::time(nullptr));
}

void setNow(double seconds) { nowSeconds = seconds; }

void setWallEpoch(int64_t epochSeconds, bool followVirtualTime) {
  wallEpoch = epochSeconds;
  wallFollowsVirtualTime = followVirtualTime;
}

}  // namespace engine::clock
