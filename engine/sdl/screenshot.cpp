#include "engine/sdl/screenshot.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/sdl/png_writer.h"
#include "engine/sdl/render/frame_renderer.h"
#include "engine/sdl/render/name_overlay.h"

namespace engine::sdl {

namespace {

constexpr size_t kKeptPictureBytes = 4 << 20;

// One offscreen renderer for the whole run, made again only for another frame size: the
// pictures one screenshot uploaded are there for the next.
struct Offscreen {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<FrameRenderer> frame;
  // The last frame's file, written while the run goes on; the frame is drawn again only once it
  // is written.
  PngWrite write;
  std::string writing;

  bool use(int w, int h) {
    if (surface && surface->w == w && surface->h == h) return true;
    // The textures go before the renderer that made them.
    frame.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
      log("screenshot: no software renderer: %s", SDL_GetError());
      if (surface) SDL_FreeSurface(surface);
      surface = nullptr;
      return false;
    }
    frame = std::make_unique<FrameRenderer>(renderer, surface);
    return true;
  }
};

// Lives until the process ends, as the renderer's textures may (never destroyed, so no order of
// static destruction can take SDL away from under it).
Offscreen& offscreen() {
  static auto* shots = new Offscreen;
  return *shots;
}

void logWriteFailure(const std::string& path, int error) {
  log("screenshot: cannot write %s: %s", path.c_str(),
      error ? std::strerror(error) : "the picture could not be compressed");
}

}  // namespace

bool finishScreenshot() {
  Offscreen& shots = offscreen();
  if (shots.write.finish()) return true;
  logWriteFailure(shots.writing, shots.write.error());
  return false;
}

bool startScreenshot(const std::string& pngPath, bool names) {
  // The frame is drawn again below, and the file may be this one: the last write goes first.
  finishScreenshot();
  const View* view = Director::instance().view();
  if (!view) {
    log("screenshot: no view to draw");
    return false;
  }
  const int w = static_cast<int>(std::lround(view->frameSize().width));
  const int h = static_cast<int>(std::lround(view->frameSize().height));
  if (w <= 0 || h <= 0) {
    log("screenshot: the view has no size (%dx%d)", w, h);
    return false;
  }
  Offscreen& shots = offscreen();
  if (!shots.use(w, h)) return false;
  // The file is made while the frame is drawn; a failure to make it is told once it is drawn.
  shots.write.open(pngPath);
  shots.frame->drawFrame(*view);
  if (names) NameOverlay(shots.renderer).draw(*view);
  SDL_RenderFlush(shots.renderer);
  // What this frame did not draw is let go, and so are its large pictures: the next screenshot
  // is most often of another page, and the small ones are shared by many screens.
  shots.frame->keepOnlyWhatWasDrawn(kKeptPictureBytes);
  shots.writing = pngPath;
  if (!shots.write.start(shots.surface)) {
    logWriteFailure(pngPath, shots.write.error());
    return false;
  }
  return true;
}

bool writeScreenshot(const std::string& pngPath, bool names) {
  return startScreenshot(pngPath, names) && finishScreenshot();
}

}  // namespace engine::sdl
