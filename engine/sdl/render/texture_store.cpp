#include "engine/sdl/render/texture_store.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

// Sets every clear pixel of the ARGB8888 surface to 0 (black), as SDL's run-length encoding
// gives them back.
void blackenClearPixels(SDL_Surface* argb) {
  if (SDL_MUSTLOCK(argb)) return;
  for (int y = 0; y < argb->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      if ((row[x] >> 24) == 0) row[x] = 0;
    }
  }
}

}  // namespace

TextureStore::TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

TextureStore::~TextureStore() {
  for (auto& [key, entry] : entries_) release(entry);
  if (dot_) SDL_DestroyTexture(dot_);
}

void TextureStore::release(Entry& entry) {
  if (entry.sdl) SDL_DestroyTexture(entry.sdl);
  if (entry.pixels) SDL_FreeSurface(entry.pixels);
  if (entry.plain) SDL_FreeSurface(entry.plain);
  entry.sdl = nullptr;
  entry.pixels = nullptr;
  entry.runs.reset();
  entry.plain = nullptr;
}

TextureStore::Entry* TextureStore::find(const TexturePtr& texture) {
  if (!texture) return nullptr;
  if (lastKey_ == texture.get() && sameOwner(last_->owner, texture)) {
    last_->usedInFrame = frame_;
    return last_;
  }
  Entry& entry = entries_[texture.get()];
  if (!sameOwner(entry.owner, texture)) {
    release(entry);
    entry = Entry{};
    if (!load(texture, entry)) {
      entries_.erase(texture.get());
      lastKey_ = nullptr;
      last_ = nullptr;
      return nullptr;
    }
  }
  entry.usedInFrame = frame_;
  lastKey_ = texture.get();
  last_ = &entry;
  return &entry;
}

bool TextureStore::holds(const TexturePtr& texture) const {
  auto it = texture ? entries_.find(texture.get()) : entries_.end();
  return it != entries_.end() && sameOwner(it->second.owner, texture);
}

SDL_Surface* TextureStore::pixels(const TexturePtr& texture, const PictureRuns** runs) {
  Entry* entry = software_ ? find(texture) : nullptr;
  if (!entry || !entry->pixels) return nullptr;
  // A picture blitted once (a screenshot's) is not worth the runs; one blitted again may be
  // blitted in every frame.
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  if (entry->blitted && !entry->runs && !SDL_MUSTLOCK(entry->pixels) &&
      SDL_GetSurfaceBlendMode(entry->pixels, &mode) == 0 && mode == SDL_BLENDMODE_BLEND) {
    entry->runs = std::make_unique<PictureRuns>(entry->pixels);
  }
  entry->blitted = true;
  if (runs) *runs = entry->runs.get();
  return entry->pixels;
}

SDL_Surface* TextureStore::plain(const TexturePtr& texture) {
  Entry* entry = software_ ? find(texture) : nullptr;
  if (!entry || !entry->pixels) return nullptr;
  // Mapping a picture skips its clear pixels: what they held does not matter.
  if (!SDL_MUSTLOCK(entry->pixels)) return entry->pixels;
  if (!entry->plain) {
    entry->plain = SDL_ConvertSurfaceFormat(entry->pixels, SDL_PIXELFORMAT_ARGB8888, 0);
    if (entry->plain) SDL_SetSurfaceRLE(entry->plain, 0);
  }
  return entry->plain;
}

SDL_Texture* TextureStore::get(const TexturePtr& texture) {
  Entry* entry = find(texture);
  if (!entry) return nullptr;
  if (!entry->sdl && entry->pixels && !entry->failed) {
    // SDL's blit used to keep a blitted picture run-length encoded, which forgets the colour of
    // its clear pixels, and a texture made from it afterwards had them black: a scaled picture
    // filtered smoothly shows them at its edges.
    if (entry->blitted) blackenClearPixels(entry->pixels);
    entry->sdl = SDL_CreateTextureFromSurface(renderer_, entry->pixels);
    if (!entry->sdl) {
      log("render: cannot upload picture %s: %s", texture->path.c_str(), SDL_GetError());
      entry->failed = true;
    }
  }
  return entry->sdl;
}

bool TextureStore::load(const TexturePtr& picture, Entry& entry) {
  Texture& texture = *picture;
  const size_t bytes =
      static_cast<size_t>(std::max(texture.width, 0)) * std::max(texture.height, 0) * 4;
  // A frame that is not to wait takes in a few pictures, the rest in the frames after.
  if (!wait_ && takenThisFrame_ > 0 && takenThisFrame_ + bytes > kTakenPerFrame) return false;
  SDL_Surface* surface = nullptr;
  if (takeDecodedSurface(texture, wait_, surface) == Decode::Pending) return false;
  takenThisFrame_ += bytes;
  entry.owner = picture;
  entry.bytes = bytes;
  if (!surface) {
    const std::string path =
        texture.fullPath.empty() ? files::fullPathFor(texture.path) : texture.fullPath;
    // Read through the file utilities, so a picture inside a zip loads too.
    const auto bytes = path.empty() ? std::nullopt : files::readAll(path);
    SDL_RWops* stream =
        bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
    SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    // ARGB is the layout SDL's software blitters are fastest with; GPUs take it as well.
    surface = loaded && loaded->format->format != SDL_PIXELFORMAT_ARGB8888
                  ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0)
                  : loaded;
    if (surface != loaded) SDL_FreeSurface(loaded);
  }
  if (!surface) {
    log("render: cannot load picture %s: %s", texture.path.c_str(), IMG_GetError());
    entry.failed = true;
    return true;
  }
  if (software_) {
    // An opaque picture (a backdrop) is copied as it is: blending would give the same pixels.
    const bool copy = whollyOpaque(surface);
    SDL_SetSurfaceBlendMode(surface, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    entry.pixels = surface;
    return true;
  }
  entry.sdl = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!entry.sdl) {
    log("render: cannot upload picture %s: %s", texture.path.c_str(), SDL_GetError());
    entry.failed = true;
  }
  SDL_FreeSurface(surface);
  return true;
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
      release(it->second);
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

void TextureStore::trimTo(size_t bytes) {
  std::vector<size_t> sizes;
  size_t total = 0;
  for (const auto& [key, entry] : entries_) {
    sizes.push_back(entry.bytes);
    total += entry.bytes;
  }
  if (total <= bytes) return;
  // The largest go first: the small ones (buttons, panels) are shared by many screens.
  std::sort(sizes.begin(), sizes.end());
  size_t keep = 0, kept = 0;
  while (keep < sizes.size() && kept + sizes[keep] <= bytes) kept += sizes[keep++];
  const size_t limit = keep < sizes.size() ? sizes[keep] : 0;
  dropWhere([limit](const Entry& e) { return e.bytes >= limit; });
}

}  // namespace engine::sdl
