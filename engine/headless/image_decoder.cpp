#include "engine/headless/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::headless {

bool decodeImage(const std::string& bytes, Texture& out) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return false;
  SDL_Surface* surface = IMG_Load_RW(stream, 1);
  if (surface == nullptr) return false;
  out.width = surface->w;
  out.height = surface->h;
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace engine::headless
