#include "engine/sdl/app_activity.h"

namespace engine::sdl {

AppActivity::Change AppActivity::apply(Signal signal) {
  switch (signal) {
    case Signal::FocusLost:
      focused_ = false;
      break;
    case Signal::FocusGained:
      focused_ = true;
      break;
    case Signal::Minimized:
      minimized_ = true;
      break;
    case Signal::Restored:
      // Brought back by the user, who means to use it: it counts as focused.
      minimized_ = false;
      focused_ = true;
      break;
    case Signal::Hidden:
      hidden_ = true;
      break;
    case Signal::Shown:
      hidden_ = false;
      break;
  }
  const bool front = focused_ && !minimized_ && !hidden_;
  if (front == foreground_) return Change::None;
  foreground_ = front;
  return front ? Change::ToForeground : Change::ToBackground;
}

}  // namespace engine::sdl
