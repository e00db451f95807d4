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
inline float progress(double elapsed, double duration) {
  if (duration <= 0 || reached(elapsed, duration)) return 1;
  return static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0));
}

}  // namespace engine
