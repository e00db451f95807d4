// A small application with faults planted in it, to show that the monkey finds each kind and
// leaves a script that replays it. Its one scene has three 100 x 100 buttons:
// - at (100, 100): tapping it sets its own position to NaN (a broken invariant);
// - at (450, 100): tapping it aborts the process (a crash);
// - at (800, 100): tapping it asks the application to end (a normal end, then a new launch).
// Each fault is armed only when the test asks for it, so a run can reach the others.
#pragma once

#include "tools/sim/app_hooks.h"

namespace reliability_test {

struct PlantedFaults {
  bool badGeometry = false;
  bool crash = false;
};

inline constexpr float kButtonSize = 100;
inline constexpr float kGeometryButtonX = 100, kCrashButtonX = 450, kEndButtonX = 800;
inline constexpr float kButtonY = 100;

// The hooks that start the faulty application with these faults armed.
sim::AppHooks faultyApp(PlantedFaults faults);

}  // namespace reliability_test
