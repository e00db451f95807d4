// The desktop frame loop: window events first, then as many steps of exactly the frame interval
// as the wall clock asks for (FramePacer), then the drawing, then a wait until the next step is
// due (without spinning). Each step is one Director::tick of the interval, so actions never jump
// past their ends. While the director's frame loop is stopped nothing ticks or draws, but window
// events are still handled, so coming back to the foreground can start it again.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/sdl/frame_log.h"
#include "engine/sdl/frame_pacer.h"
#include "engine/sdl/input_translator.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

class FrameLoop {
 public:
  // At most this many steps in one frame; a longer stall is let go.
  static constexpr int kMaxStepsPerFrame = 5;

  explicit FrameLoop(Window& window);

  // Runs until `steps()` reaches `step`, or the application ends (or the window is closed).
  void runUntil(int64_t step);
  void run() { runUntil(std::numeric_limits<int64_t>::max()); }
  // Steps (ticks) run so far.
  int64_t steps() const { return steps_; }
  // Where each frame is logged; not logged without one.
  void setFrameLog(FrameLog* log) { log_ = log; }
  // Run at every turn, frame loop stopped or not (at least every quarter second): the host's
  // own housekeeping between frames.
  void setChores(std::function<void()> chores) { chores_ = std::move(chores); }
  // Told the new state when F11 switches fullscreen.
  void setFullscreenListener(std::function<void(bool)> listener) {
    fullscreenChanged_ = std::move(listener);
  }
  void setKeyTaps(std::vector<KeyTap> taps) { input_.setKeyTaps(std::move(taps)); }
  // Called after the frame in which a new scene came to run alone (its transition over, the
  // scene before it gone).
  void onSceneSwitch(std::function<void()> handler) { onSwitch_ = std::move(handler); }

 private:
  // One turn: events, the due steps (at most up to `limit`), the drawing. False when the
  // application made no view.
  bool turn(int64_t limit);
  PointerMapping pointerMapping(const View& view) const;
  Window& window_;
  InputTranslator input_;
  FramePacer pacer_;
  FrameLog* log_ = nullptr;
  std::function<void()> chores_;
  std::function<void(bool)> fullscreenChanged_;
  std::function<void()> onSwitch_;
  const Scene* lastRunning_ = nullptr;
  int64_t steps_ = 0;
  int notShown_ = 0;  // frame intervals not shown since the last frame logged
  bool wasAnimating_ = false;
};

}  // namespace engine::sdl
