#include "engine/sdl/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/sdl/letterbox.h"

namespace engine::sdl {

std::unique_ptr<Window> Window::open(const std::string& title, const WindowOptions& options) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int w = std::max(1, static_cast<int>(std::lround(options.size.width)));
  const int h = std::max(1, static_cast<int>(std::lround(options.size.height)));
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window) {
    log("window: cannot open: %s", SDL_GetError());
    return nullptr;
  }
  // Scaled pictures look smooth, as on the phone.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    log("window: no renderer: %s", SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(renderer, &pw, &ph);
  log("window: %dx%d pixels, drawn with SDL's %s renderer", pw, ph, info.name ? info.name : "?");
  return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), frame_(std::make_unique<FrameRenderer>(renderer)) {}

Window::~Window() {
  frame_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

Size Window::pixelSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Size(static_cast<float>(w), static_cast<float>(h));
}

Vec2 Window::pixelsPerUnit() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const Size px = pixelSize();
  return Vec2(w > 0 ? px.width / w : 1, h > 0 ? px.height / h : 1);
}

SDL_Rect Window::bookArea(Size design) const {
  const Size px = pixelSize();
  return letterbox(static_cast<int>(px.width), static_cast<int>(px.height), design);
}

void Window::present(const View& view) {
  const SDL_Rect area = bookArea(view.designResolutionSize());
  SDL_RenderSetViewport(renderer_, &area);
  frame_->drawFrame(view);
  SDL_RenderPresent(renderer_);
}

bool Window::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool Window::toggleFullscreen() {
  const bool on = !fullscreen();
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    log("window: cannot switch fullscreen %s: %s", on ? "on" : "off", SDL_GetError());
  }
  return fullscreen();
}

void Window::raise() {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
  SDL_RaiseWindow(window_);
}

bool Window::setIcon(const std::string& pictureFile) {
  SDL_Surface* icon = IMG_Load(pictureFile.c_str());
  if (!icon) {
    log("window: no icon from %s: %s", pictureFile.c_str(), IMG_GetError());
    return false;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
  return true;
}

}  // namespace engine::sdl
