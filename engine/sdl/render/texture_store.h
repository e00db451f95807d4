// The SDL textures of one renderer, made from the engine's textures on first use and dropped
// once the engine lets go of the texture (or, for offscreen shots, once a frame did not draw it).
// For SDL's software renderer the picture's pixels are kept as they are, and an upright picture
// shown one texel a pixel is blitted from them straight into the canvas (picture_blit.h: blended,
// or copied whole when it is wholly opaque), several times faster than the renderer's own copy;
// a turned one is mapped from them too. The SDL texture is made only for the pictures that are
// drawn otherwise (scaled, tinted).
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/io/texture.h"
#include "engine/sdl/render/picture_blit.h"

namespace engine::sdl {

class TextureStore {
 public:
  explicit TextureStore(SDL_Renderer* renderer);
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // Null when the picture cannot be loaded (logged once per texture), or while it is still being
  // decoded and the store is not to wait for it.
  SDL_Texture* get(const TexturePtr& texture);
  // Whether pictures still being decoded are waited for (else they are left out of the frame
  // until they are ready, and taken in at most kTakenPerFrame bytes a frame: during a
  // transition, which first shows little of the new scene).
  void waitForPictures(bool wait) { wait_ = wait; }
  static constexpr size_t kTakenPerFrame = 4 << 20;
  // The picture's pixels to blit (software renderer only; else null, as when the picture cannot
  // be loaded or is not decoded yet and not waited for), and their runs once it is blitted again
  // (else null).
  SDL_Surface* pixels(const TexturePtr& texture, const PictureRuns** runs = nullptr);
  // The picture's plain ARGB pixels (software renderer only; else null), for pictures drawn
  // turned.
  SDL_Surface* plain(const TexturePtr& texture);
  // Whether the picture is taken in (or failed to load, and never will be): false while it is
  // still being decoded and not waited for, or over the frame's share.
  bool ready(const TexturePtr& texture) { return find(texture) != nullptr; }
  // Whether the picture is taken in already (without taking it in).
  bool holds(const TexturePtr& texture) const;
  // A soft white dot for particles that name no texture.
  SDL_Texture* particleDot();
  // A new frame begins (for keepOnlyUsedThisFrame).
  void beginFrame() {
    ++frame_;
    takenThisFrame_ = 0;
  }
  // Frees what belongs to textures the engine no longer holds.
  void purge();
  // Frees every texture the current frame did not draw.
  void keepOnlyUsedThisFrame();
  // Frees the largest pictures until those kept take at most `bytes` (as decoded).
  void trimTo(size_t bytes);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<Texture> owner;
    SDL_Texture* sdl = nullptr;
    SDL_Surface* pixels = nullptr;  // software renderer: the pixels, the SDL texture made later
    // A copy, should SDL have run-length encoded the pixels (see GeometryBatch::blit).
    SDL_Surface* plain = nullptr;
    // Blitted: its clear pixels no longer count (as SDL's blit forgets them), see get().
    bool blitted = false;
    std::unique_ptr<PictureRuns> runs;  // made on its second blit
    bool failed = false;
    uint64_t usedInFrame = 0;
    size_t bytes = 0;
  };
  // The entry of a loaded picture; null while it is still being decoded and not waited for.
  Entry* find(const TexturePtr& texture);
  // False when the picture is still being decoded and is not waited for.
  bool load(const TexturePtr& picture, Entry& entry);
  static void release(Entry& entry);
  template <typename Drop>
  void dropWhere(Drop drop);
  SDL_Renderer* renderer_;
  bool software_ = false;
  bool wait_ = true;
  size_t takenThisFrame_ = 0;
  std::unordered_map<const Texture*, Entry> entries_;
  // The entry found last: sprites of one picture come in runs.
  const Texture* lastKey_ = nullptr;
  Entry* last_ = nullptr;
  uint64_t frame_ = 0;
  SDL_Texture* dot_ = nullptr;
};

}  // namespace engine::sdl
