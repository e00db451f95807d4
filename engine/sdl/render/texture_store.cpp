#include "engine/sdl/render/texture_store.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/sdl/image_decoder.h"

namespace engine::sdl {

TextureStore::~TextureStore() {
  for (auto& [key, entry] : entries_) {
    if (entry.sdl) SDL_DestroyTexture(entry.sdl);
  }
  if (dot_) SDL_DestroyTexture(dot_);
}

SDL_Texture* TextureStore::get(const TexturePtr& texture) {
  if (!texture) return nullptr;
  auto it = entries_.find(texture.get());
  // A dead owner means the address was reused by a new texture.
  if (it != entries_.end() && it->second.owner.lock() == texture) return it->second.sdl;
  if (it != entries_.end() && it->second.sdl) SDL_DestroyTexture(it->second.sdl);
  SDL_Texture* sdl = load(*texture);
  entries_[texture.get()] = Entry{texture, sdl};
  return sdl;
}

SDL_Texture* TextureStore::load(Texture& texture) {
  SDL_Surface* own = decodedSurface(texture);
  SDL_Surface* surface = own;
  if (!surface) {
    std::string path =
        texture.fullPath.empty() ? files::fullPathFor(texture.path) : texture.fullPath;
    // Read through the file utilities, so a picture inside a zip loads too.
    auto bytes = path.empty() ? std::nullopt : files::readAll(path);
    SDL_RWops* stream =
        bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
    surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
  }
  if (!surface) {
    log("render: cannot load picture %s: %s", texture.path.c_str(), IMG_GetError());
    return nullptr;
  }
  // ARGB is the layout SDL's software blitters are fastest with; GPUs take it as well.
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? nullptr
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Texture* sdl = SDL_CreateTextureFromSurface(renderer_, argb ? argb : surface);
  SDL_FreeSurface(argb);
  if (!sdl) log("render: cannot upload picture %s: %s", texture.path.c_str(), SDL_GetError());
  // Once uploaded the decoded pixels are only a second copy; another renderer reloads the file.
  if (own) {
    texture.handle.reset();
  } else {
    SDL_FreeSurface(surface);
  }
  return sdl;
}

SDL_Texture* TextureStore::particleDot() {
  if (dot_) return dot_;
  constexpr int kSize = 32;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  auto* px = static_cast<Uint32*>(s->pixels);
  const float r = kSize / 2.0f;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
      float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      px[y * (s->pitch / 4) + x] =
          SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(std::lround(a * a * 255)));
    }
  }
  dot_ = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  return dot_;
}

void TextureStore::purge() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.owner.expired()) {
      if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl
