#include "engine/sdl/screenshot.h"

#include <SDL.h>
#include <png.h>

#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/base/log.h"
#include "engine/scene/director.h"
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

// The frame as an RGB PNG. Compression is light: screenshots are taken in runs, and the files
// are read by people and tests, not shipped.
bool writePng(SDL_Surface* surface, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    log("screenshot: cannot write %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool written = false;
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface->w),
                 static_cast<png_uint_32>(surface->h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // ARGB8888 words are B, G, R, A in memory on a little-endian machine.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < surface->h; ++y) {
      png_write_row(png, static_cast<png_const_bytep>(surface->pixels) + y * surface->pitch);
    }
    png_write_end(png, nullptr);
    written = true;
  }
  png_destroy_write_struct(&png, &info);
  if (std::fclose(file) != 0) written = false;
  if (!written) log("screenshot: cannot write %s", path.c_str());
  return written;
}

}  // namespace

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
  Offscreen& shots = offscreen();
  if (!shots.use(w, h)) return false;
  shots.frame->drawFrame(*view);
  if (names) NameOverlay(shots.renderer).draw(*view);
  SDL_RenderFlush(shots.renderer);
  // What this frame did not draw is let go, and so are its large pictures: the next screenshot
  // is most often of another page, and the small ones are shared by many screens.
  shots.frame->keepOnlyWhatWasDrawn(kKeptPictureBytes);
  return writePng(shots.surface, pngPath);
}

}  // namespace engine::sdl
