#include "engine/sdl/render/texture_store.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/sdl/image_decoder.h"

namespace engine::sdl {

namespace {

// Whether the weak owner is this very texture. Comparing the shared control blocks needs no
// lock: an address reused by a new texture comes with a new block.
bool sameOwner(const std::weak_ptr<Texture>& owner, const TexturePtr& texture) {
  return !owner.owner_before(texture) && !texture.owner_before(owner);
}

}  // namespace

TextureStore::~TextureStore() {
  for (auto& [key, entry] : entries_) {
    if (entry.sdl) SDL_DestroyTexture(entry.sdl);
  }
  if (dot_) SDL_DestroyTexture(dot_);
}

SDL_Texture* TextureStore::get(const TexturePtr& texture) {
  if (!texture) return nullptr;
  if (lastKey_ == texture.get() && sameOwner(last_->owner, texture)) {
    last_->usedInFrame = frame_;
    return last_->sdl;
  }
  Entry& entry = entries_[texture.get()];
  if (!sameOwner(entry.owner, texture)) {
    if (entry.sdl) SDL_DestroyTexture(entry.sdl);
    entry = Entry{texture, load(*texture)};
  }
  entry.usedInFrame = frame_;
  lastKey_ = texture.get();
  last_ = &entry;
  return entry.sdl;
}

SDL_Texture* TextureStore::load(Texture& texture) {
  SDL_Surface* own = decodedSurface(texture);
  SDL_Surface* surface = own;
  if (!surface) {
    std::string path =
        texture.fullPath.empty() ? files::fullPathFor(texture.path) : texture.fullPath;
    surface = path.empty() ? nullptr : IMG_Load(path.c_str());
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

template <typename Drop>
void TextureStore::dropWhere(Drop drop) {
  lastKey_ = nullptr;
  last_ = nullptr;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (drop(it->second)) {
      if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureStore::purge() {
  dropWhere([](const Entry& e) { return e.owner.expired(); });
}

void TextureStore::keepOnlyUsedThisFrame() {
  dropWhere([this](const Entry& e) { return e.usedInFrame != frame_; });
}

}  // namespace engine::sdl
