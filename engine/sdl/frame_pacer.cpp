#include "engine/sdl/frame_pacer.h"

namespace engine::sdl {

void FramePacer::restart(double now, double interval) { next_ = now + interval; }

double FramePacer::waitAfterFrame(double now, double interval) {
  if (now < next_) {
    const double wait = next_ - now;
    next_ += interval;
    return wait;
  }
  next_ = now + interval;
  return 0;
}

}  // namespace engine::sdl
