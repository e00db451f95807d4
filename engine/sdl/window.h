// The desktop window: an SDL window with its renderer, drawing the director's frames.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/view.h"
#include "engine/sdl/render/frame_renderer.h"
#include "engine/sdl/render/name_overlay.h"

namespace engine::sdl {

struct WindowOptions {
  Size size{1024, 768};  // in screen units; ignored when fullscreen
  bool fullscreen = false;
};

class Window {
 public:
  // Null, with a log line, when no window or renderer can be made.
  static std::unique_ptr<Window> open(const std::string& title, const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void setTitle(const std::string& title);
  // The drawing surface in pixels (more than the window's units on a high-density screen).
  Size pixelSize() const;
  // Pixels per window unit, for mouse positions.
  Vec2 pixelsPerUnit() const;
  // Where the book is drawn, in pixels: all of the window, but a window narrower than the design
  // shape shows it whole, with bands above and below (at its full height it would lose both
  // sides, and the buttons there).
  SDL_Rect bookArea(Size design) const;
  // Draws the frame into the book's area (the bands black), with the tester's overlay when it
  // is on, and shows it; false when the frame is held back (the window shows the one before:
  // a transition's pictures are not all decoded yet).
  bool present(const View& view);
  // Fullscreen (on the desktop's resolution) or back to a window; the new state.
  bool toggleFullscreen();
  bool fullscreen() const;
  // Brings the window to the front, out of the taskbar if minimised.
  void raise();
  // The window's icon from a picture file; false (with a log line) when it does not load.
  bool setIcon(const std::string& pictureFile);
  // F2 turns the tester's overlay of node names and hit rectangles on and off, in a build made
  // with NOLU_TESTER_OVERLAY; true when the event was that key (it goes no further).
  bool takeTesterKey(const SDL_Event& event);
  bool namesShown() const { return names_ != nullptr; }
  // This build was made with NOLU_TESTER_OVERLAY.
  static bool testerKeyBuilt();
  // Frees the textures of what the engine has let go, and those only transitions draw into (at a
  // scene switch, the transition over).
  void releaseUnused() {
    frame_->releaseUnused();
    frame_->releaseOffscreen();
  }
  SDL_Window* handle() const { return window_; }

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer);
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool software_ = false;
  // The book's part of the window's surface, for a letterboxed software renderer.
  SDL_Surface* bookCanvas(const SDL_Rect& area);
  SDL_Surface* canvas_ = nullptr;
  SDL_Surface* canvasOf_ = nullptr;
  int canvasAt_ = 0;
  std::unique_ptr<FrameRenderer> frame_;
  std::unique_ptr<NameOverlay> names_;  // while the overlay is on
};

}  // namespace engine::sdl
