#include "engine/headless/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/headless/jpeg_check.h"
#include "engine/headless/png_check.h"
#include "engine/io/texture_cache.h"

namespace engine::headless {

namespace {

// A quick verdict stands for a reader's only where that reader is there to take the file.
bool pngReaderLoaded() {
  static const bool loaded = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  return loaded;
}

bool jpegReaderLoaded() {
  static const bool loaded = (IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG) != 0;
  return loaded;
}

}  // namespace

QuickVerdict quickVerdict(std::string_view bytes) {
  QuickVerdict verdict;
  if (bytes.starts_with("\xff\xd8")) {
    verdict.jpeg = jpegDecodes(bytes, verdict.width, verdict.height);
  } else {
    verdict.plainPng =
        plainPngDecodes(bytes) && readImageSize(bytes, verdict.width, verdict.height);
  }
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
  const bool png = IMG_isPNG(stream);
  const bool jpeg = !png && IMG_isJPG(stream);
  // Most of the book's pictures are found whole without their pixels: a screenshot that draws
  // them decodes them then.
  if ((png && pngReaderLoaded() && verdict.plainPng) ||
      (jpeg && jpegReaderLoaded() && verdict.jpeg)) {
    SDL_RWclose(stream);
    out.width = verdict.width;
    out.height = verdict.height;
    return true;
  }
  SDL_Surface* surface = nullptr;
  if (png && pngChunksComplete(bytes)) {
    surface = IMG_LoadPNG_RW(stream);
  } else if (jpeg) {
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
