// What drawing into one SDL_Renderer keeps between frames: its textures, its label textures and
// the batch that collects triangles.
#pragma once

#include <SDL.h>

#include "engine/sdl/render/geometry_batch.h"
#include "engine/sdl/render/label_textures.h"
#include "engine/sdl/render/texture_store.h"

namespace engine::sdl {

struct RenderResources {
  explicit RenderResources(SDL_Renderer* r) : renderer(r), batch(r), textures(r), labels(r) {}
  SDL_Renderer* renderer;
  GeometryBatch batch;
  TextureStore textures;
  LabelTextures labels;
};

}  // namespace engine::sdl
