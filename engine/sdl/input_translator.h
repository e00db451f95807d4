// Turns SDL's events into the engine's: the left mouse button is the one touch (press, drag,
// release) inside the book's area of the window, Escape and Backspace (and the Android back key)
// are the back key. No other key reaches the book, where a child at a keyboard would leave a
// page by accident; some act as the desktop: a key tap presses a named button of a scene as a
// touch on it (the arrows turn the story pages), and F11 is the window's fullscreen switch.
// Window focus and minimising become the application's background and foreground callbacks;
// closing the window ends the application.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/events.h"
#include "engine/scene/view.h"
#include "engine/sdl/app_activity.h"

namespace engine::sdl {

// The engine key an SDL key stands for; none for the keys that do not reach the book.
std::optional<KeyCode> bookKeyFor(SDL_Keycode key);

// Where the book is drawn in the window: mouse positions are in window units, pixelsPerUnit
// surface pixels each; the book's area starts at origin (pixels) and spans size. A click on the
// back button (pixels of the book's area; back_button.h), when there is one, is the back key.
struct PointerMapping {
  Vec2 pixelsPerUnit{1, 1};
  Vec2 origin;
  Size size;
  std::optional<SDL_Rect> backButton;
};

// A key pressed while a scene whose class name starts with scenePrefix runs alone taps the
// centre of its visible node of that name (nothing happens when there is none).
struct KeyTap {
  SDL_Keycode key;
  std::string scenePrefix;
  std::string node;
};

class InputTranslator {
 public:
  void handle(const SDL_Event& event, const View& view, const PointerMapping& mapping);
  bool touching() const { return touching_; }
  void setKeyTaps(std::vector<KeyTap> taps) { taps_ = std::move(taps); }
  void setFullscreenKey(std::function<void()> toggle) { toggleFullscreen_ = std::move(toggle); }

 private:
  void key(const SDL_KeyboardEvent& event);
  bool tapNodeFor(SDL_Keycode key);
  void windowEvent(const SDL_WindowEvent& event);
  void activity(AppActivity::Signal signal);
  AppActivity activity_;
  bool touching_ = false;
  bool pressingBackButton_ = false;
  Vec2 lastTouch_;
  std::vector<KeyTap> taps_;
  std::function<void()> toggleFullscreen_;
};

}  // namespace engine::sdl
