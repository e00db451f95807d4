// Frame steps for the desktop loop, from the wall clock: the engine advances in whole frame
// intervals, as many as the wall clock has passed since the last ones, so the book keeps time
// with its sounds even when drawing is slow. At most `maxSteps` are taken at once: after a stall
// (a dragged window, a busy machine) the time beyond that is let go instead of fast-forwarding
// the book.
#pragma once

namespace engine::sdl {

class FramePacer {
 public:
  struct Due {
    int steps = 0;    // whole intervals to run now (0: none is due yet)
    int dropped = 0;  // intervals let go because of the cap
  };

  FramePacer(double interval, int maxSteps) : interval_(interval), maxSteps_(maxSteps) {}
  // The first step is due at `now` (seconds, any monotonic clock).
  void restart(double now);
  // What the wall clock asks for at `now`. Steps let go by the cap are forgotten here; the
  // steps due stay due until taken.
  Due due(double now);
  // `steps` of the due ones have been run.
  void took(int steps);
  // Seconds from `now` until the next step is due (0 when one is due already).
  double untilNext(double now) const;
  void setInterval(double interval) { interval_ = interval; }

 private:
  double interval_;
  int maxSteps_;
  double next_ = 0;  // when the next step is due
};

}  // namespace engine::sdl
