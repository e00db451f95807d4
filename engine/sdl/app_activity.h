// Whether the application is in front: its window shown, not minimised and focused. Turns the
// window's events into single background and foreground changes (never two in a row).
#pragma once

namespace engine::sdl {

class AppActivity {
 public:
  enum class Change { None, ToBackground, ToForeground };
  enum class Signal { FocusLost, FocusGained, Minimized, Restored, Hidden, Shown };

  Change apply(Signal signal);
  bool inForeground() const { return foreground_; }

 private:
  bool focused_ = true, minimized_ = false, hidden_ = false;
  bool foreground_ = true;
};

}  // namespace engine::sdl
