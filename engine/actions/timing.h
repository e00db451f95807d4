// Time comparisons shared by the actions: a step that reaches its end within 1e-5 s has ended,
// so that frame-sized steps summed in floating point end on the frame they should.
#pragma once

#include <algorithm>

namespace engine {

constexpr double kTimeTolerance = 1e-5;

inline bool reached(double elapsed, double duration) {
  return elapsed + kTimeTolerance >= duration;
}

// Progress in [0, 1]; a zero-length action is complete at once.
// Exactly 1 only once the elapsed time has reached the duration.
inline float progress(double elapsed, double duration) {
  if (duration <= 0 || reached(elapsed, duration)) return 1;
  return static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0));
}

// Whether an action's update is its last one. Only progress 1 itself: an ease may hand an action
// values beyond 1 before its end (a back-out entrance passes its target), which must show.
inline bool atEnd(float t) { return t == 1; }

}  // namespace engine
