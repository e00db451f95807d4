#include "engine/headless/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/io/texture_cache.h"

namespace engine::headless {

namespace {
PixelKeeper keeper = nullptr;
}  // namespace

void setPixelKeeper(PixelKeeper k) { keeper = k; }

bool decodeImage(const std::string& bytes, Texture& out) {
  if (!pictureRefusal(bytes).empty()) return false;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return false;
  // Only the formats the book ships, found by their signature as a device finds them: SDL_image's
  // other loaders take whatever looks like their format (text holding "<svg", for one) and some
  // of them leak on damaged input.
  SDL_Surface* surface = nullptr;
  if (IMG_isPNG(stream)) {
    if (pngChunksComplete(bytes)) surface = IMG_LoadPNG_RW(stream);
  } else if (IMG_isJPG(stream)) {
    surface = IMG_LoadJPG_RW(stream);
  }
  SDL_RWclose(stream);
  if (surface == nullptr) return false;
  out.width = surface->w;
  out.height = surface->h;
  if (keeper) {
    keeper(out, surface);
  } else {
    SDL_FreeSurface(surface);
  }
  return true;
}

}  // namespace engine::headless
