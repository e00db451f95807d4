// Turns SDL's events into the engine's: the left mouse button is the one touch (press, drag,
// release), Escape and Backspace (and the Android back key) are the back key, the menu key is
// the menu key and every other key is another key. Window focus and minimising become the
// application's background and foreground callbacks; closing the window ends the application.
#pragma once

#include <SDL.h>

#include "engine/base/geometry.h"
#include "engine/input/events.h"
#include "engine/scene/view.h"
#include "engine/sdl/app_activity.h"

namespace engine::sdl {

KeyCode keyCodeFor(SDL_Keycode key);

class InputTranslator {
 public:
  // pixelsPerUnit: surface pixels per window unit (mouse positions are in window units).
  void handle(const SDL_Event& event, const View& view, Vec2 pixelsPerUnit);
  bool touching() const { return touching_; }

 private:
  void windowEvent(const SDL_WindowEvent& event);
  void activity(AppActivity::Signal signal);
  Vec2 toDesign(int x, int y, const View& view, Vec2 pixelsPerUnit) const;
  AppActivity activity_;
  bool touching_ = false;
  Vec2 lastTouch_;
};

}  // namespace engine::sdl
