#include "engine/sdl/window.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/scene/director.h"
#include "engine/sdl/back_button.h"
#include "engine/sdl/letterbox.h"

namespace engine::sdl {

std::unique_ptr<Window> Window::open(const std::string& title, const WindowOptions& options) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int w = std::max(1, static_cast<int>(std::lround(options.size.width)));
  const int h = std::max(1, static_cast<int>(std::lround(options.size.height)));
  // Nothing is drawn with a depth test: a GL window without a depth buffer saves one the size of
  // the window.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window) {
    log("window: cannot open: %s", SDL_GetError());
    return nullptr;
  }
  // Scaled pictures look smooth, as on the phone.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // SDL's software renderer draws into the window's surface; shown through the window system's
  // own framebuffer, not uploaded to a GL texture each frame (SDL's default on X11), which costs
  // more than the drawing. The environment can still ask otherwise.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (driver && SDL_strcasecmp(driver, "software") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    log("window: no renderer: %s", SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  if (!(info.flags & SDL_RENDERER_SOFTWARE)) {
    // With GL, a fixed threshold: glibc's own one rises past the size of a freed picture, and
    // later pictures then stay resident in the heap after they are freed. Not with SDL's software
    // renderer, whose triangles take frame-sized buffers in every frame of a transition: mapped
    // afresh each time, they would cost more time than the memory is worth.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  }
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(renderer, &pw, &ph);
  log("window: %dx%d pixels, drawn with SDL's %s renderer", pw, ph, info.name ? info.name : "?");
  return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), frame_(std::make_unique<FrameRenderer>(renderer)) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Window::~Window() {
  names_.reset();
  frame_.reset();
  if (canvas_) SDL_FreeSurface(canvas_);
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

bool Window::present(const View& view) {
  const SDL_Rect area = bookArea(view.designResolutionSize());
  // SDL's software renderer draws into the window's surface (made again when the window is
  // resized): pictures are blitted straight into it, into the book's part of it.
  if (software_) frame_->setCanvas(bookCanvas(area));
  SDL_RenderSetViewport(renderer_, &area);
  if (!frame_->drawFrame(view, true)) return false;
  if (const auto back = backButtonFor(Director::instance(), view.scale())) {
    drawBackButton(renderer_, *back);
  }
  if (names_) names_->draw(view);
  SDL_RenderPresent(renderer_);
  return true;
}

SDL_Surface* Window::bookCanvas(const SDL_Rect& area) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || (area.x == 0 && area.y == 0 && area.w == surface->w && area.h == surface->h)) {
    return surface;
  }
  if (!canvas_ || canvasOf_ != surface || canvas_->w != area.w || canvas_->h != area.h ||
      canvasAt_ != area.y) {
    if (canvas_) SDL_FreeSurface(canvas_);
    // The same pixels, seen from the book's top-left corner.
    auto* pixels = static_cast<Uint8*>(surface->pixels) + area.y * surface->pitch +
                   area.x * surface->format->BytesPerPixel;
    canvas_ =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, area.w, area.h, surface->format->BitsPerPixel,
                                           surface->pitch, surface->format->format);
    canvasOf_ = surface;
    canvasAt_ = area.y;
  }
  return canvas_ ? canvas_ : surface;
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
  // Read through the file utilities, so the icon of a zipped pack is found too.
  const auto bytes = files::readAll(pictureFile);
  SDL_RWops* stream =
      bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
  SDL_Surface* icon = stream ? IMG_Load_RW(stream, 1) : nullptr;
  if (!icon) {
    log("window: no icon from %s: %s", pictureFile.c_str(), IMG_GetError());
    return false;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
  return true;
}

bool Window::testerKeyBuilt() {
#ifdef NOLU_TESTER_OVERLAY
  return true;
#else
  return false;
#endif
}

bool Window::takeTesterKey(const SDL_Event& event) {
  if (!testerKeyBuilt()) return false;
  const bool down = event.type == SDL_KEYDOWN;
  if ((!down && event.type != SDL_KEYUP) || event.key.keysym.sym != SDLK_F2) return false;
  if (down && !event.key.repeat) {
    names_ = names_ ? nullptr : std::make_unique<NameOverlay>(renderer_);
    log("window: the tester's overlay is %s", names_ ? "on" : "off");
  }
  return true;
}

}  // namespace engine::sdl
