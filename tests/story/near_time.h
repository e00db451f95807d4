// Matches a time within one frame of the expected one (the trace rounds times to 1 ms).
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "story_app.h"

namespace story_test {

MATCHER_P(Near, expected, "within a frame of " + testing::PrintToString(expected)) {
  return std::abs(arg - expected) <= kFrame + 1.5e-3;
}

}  // namespace story_test
