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
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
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
