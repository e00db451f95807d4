#include "engine/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/sdl/render/frame_renderer.h"
#include "engine/sdl/render/name_overlay.h"

namespace engine::sdl {

bool writeScreenshot(const std::string& pngPath, bool names) {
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
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    log("screenshot: no software renderer: %s", SDL_GetError());
    SDL_FreeSurface(surface);
    return false;
  }
  {
    // Its textures must go before the renderer that made them.
    FrameRenderer frame(renderer);
    frame.drawFrame(*view);
    if (names) NameOverlay(renderer).draw(*view);
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyRenderer(renderer);
  const bool saved = IMG_SavePNG(surface, pngPath.c_str()) == 0;
  if (!saved) log("screenshot: cannot write %s: %s", pngPath.c_str(), IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine::sdl
