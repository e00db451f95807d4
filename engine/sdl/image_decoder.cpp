#include "engine/sdl/image_decoder.h"

#include <SDL_image.h>

#include <unordered_set>

namespace engine::sdl {

namespace {

// Handles made here; the handle is type-erased, so this tells ours from another backend's.
// Never destroyed: textures may still be released while statics are torn down.
std::unordered_set<const void*>& ownHandles() {
  static auto* handles = new std::unordered_set<const void*>;
  return *handles;
}

}  // namespace

ImageDecoder sdlImageDecoder() {
  return [](const std::string& bytes, Texture& out) {
    if (!pictureRefusal(bytes).empty()) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    // Only the formats the book ships, by their signature: SDL_image's other loaders take
    // whatever looks like their format (text holding "<svg", for one) and some leak on damaged
    // input.
    SDL_Surface* surface = nullptr;
    if (IMG_isPNG(rw)) {
      if (pngChunksComplete(bytes)) surface = IMG_LoadPNG_RW(rw);
    } else if (IMG_isJPG(rw)) {
      surface = IMG_LoadJPG_RW(rw);
    }
    SDL_RWclose(rw);
    if (!surface) return false;
    out.width = surface->w;
    out.height = surface->h;
    ownHandles().insert(surface);
    out.handle = std::shared_ptr<void>(surface, [](void* p) {
      ownHandles().erase(p);
      SDL_FreeSurface(static_cast<SDL_Surface*>(p));
    });
    return true;
  };
}

SDL_Surface* decodedSurface(const Texture& texture) {
  void* p = texture.handle.get();
  return p && ownHandles().count(p) ? static_cast<SDL_Surface*>(p) : nullptr;
}

}  // namespace engine::sdl
