// Frame deadlines for the desktop loop: how long to wait after a frame so that frames start one
// interval apart. A late frame moves the next deadline on instead of bunching frames to catch up.
#pragma once

namespace engine::sdl {

class FramePacer {
 public:
  // Frames from `now` on (seconds, any monotonic clock).
  void restart(double now, double interval);
  // The frame that started at the last deadline has just ended: seconds to wait before the next.
  double waitAfterFrame(double now, double interval);

 private:
  double next_ = 0;
};

}  // namespace engine::sdl
