// The SDL textures of one renderer, made from the engine's textures on first use and dropped
// once the engine lets go of the texture.
#pragma once

#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "engine/io/texture.h"

namespace engine::sdl {

class TextureStore {
 public:
  explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // Null when the picture cannot be loaded (logged once per texture).
  SDL_Texture* get(const TexturePtr& texture);
  // A soft white dot for particles that name no texture.
  SDL_Texture* particleDot();
  // Frees what belongs to textures the engine no longer holds.
  void purge();

 private:
  struct Entry {
    std::weak_ptr<Texture> owner;
    SDL_Texture* sdl = nullptr;
  };
  SDL_Texture* load(Texture& texture);
  SDL_Renderer* renderer_;
  std::unordered_map<const Texture*, Entry> entries_;
  SDL_Texture* dot_ = nullptr;
};

}  // namespace engine::sdl
