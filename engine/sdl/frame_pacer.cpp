/*
 * Measures lateness against next_, the time the next step is due, which took() moves on by the
 * steps run.
 */
#include "engine/sdl/frame_pacer.h"

#include <cmath>

namespace engine::sdl {

void FramePacer::restart(double now) { next_ = now; }

FramePacer::Due FramePacer::due(double now) {
  if (now < next_) return {};
  // The step due at next_ itself counts, hence the 1: at 2.5 intervals late, 3 steps are due.
  const double passed = std::floor((now - next_) / interval_) + 1;
  if (passed <= maxSteps_) return {static_cast<int>(passed), 0};
  const double dropped = passed - maxSteps_;
  // With 8 due and a cap of 5, next_ skips 3 intervals and 5 stay due.
  next_ += dropped * interval_;
  return {maxSteps_, static_cast<int>(dropped)};
}

void FramePacer::took(int steps) { next_ += steps * interval_; }

double FramePacer::untilNext(double now) const { return now < next_ ? next_ - now : 0; }

}  // namespace engine::sdl
