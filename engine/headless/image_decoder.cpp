#include "engine/headless/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/headless/png_check.h"
#include "engine/io/texture_cache.h"

namespace engine::headless {

namespace {

// The quick verdict stands for the PNG reader's only where that reader is there to take the file.
bool pngReaderLoaded() {
  static const bool loaded = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  return loaded;
}

}  // namespace

QuickVerdict quickVerdict(std::string_view bytes) {
  QuickVerdict verdict;
  verdict.plainPng = plainPngDecodes(bytes) && readImageSize(bytes, verdict.width, verdict.height);
  return verdict;
}

bool decodeImage(const std::string& bytes, Texture& out) {
  if (!pictureRefusal(bytes).empty()) return false;
  return decodeWithVerdict(bytes, out, quickVerdict(bytes));
}

bool decodeWithVerdict(const std::string& bytes, Texture& out, const QuickVerdict& verdict) {
  if (!pictureRefusal(bytes).empty()) return false;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return false;
  // Only the formats the book ships, found by their signature as a device finds them: SDL_image's
  // other loaders take whatever looks like their format (text holding "<svg", for one) and some
  // of them leak on damaged input.
  SDL_Surface* surface = nullptr;
  if (IMG_isPNG(stream)) {
    // Most of the book's pictures are found whole without their pixels: a screenshot that draws
    // them decodes them then.
    if (pngReaderLoaded() && verdict.plainPng) {
      SDL_RWclose(stream);
      out.width = verdict.width;
      out.height = verdict.height;
      return true;
    }
    if (pngChunksComplete(bytes)) surface = IMG_LoadPNG_RW(stream);
  } else if (IMG_isJPG(stream)) {
    surface = IMG_LoadJPG_RW(stream);
  }
  SDL_RWclose(stream);
  if (surface == nullptr) return false;
  out.width = surface->w;
  out.height = surface->h;
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace engine::headless
