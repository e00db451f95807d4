#include "engine/sdl/render/geometry_batch.h"

#include "engine/base/log.h"

namespace engine::sdl {

namespace {

SDL_BlendMode modeOf(Blend blend) {
  return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

void GeometryBatch::use(SDL_Texture* texture, Blend blend) {
  if (!vertices_.empty() && (texture != texture_ || blend != blend_)) flush();
  texture_ = texture;
  blend_ = blend;
}

void GeometryBatch::addQuad(SDL_Texture* texture, Blend blend, const SDL_Vertex corners[4]) {
  use(texture, blend);
  int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), corners, corners + 4);
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void GeometryBatch::addTriangle(SDL_Texture* texture, Blend blend, const SDL_Vertex corners[3]) {
  use(texture, blend);
  int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), corners, corners + 3);
  for (int i : {0, 1, 2}) indices_.push_back(base + i);
}

void GeometryBatch::flush() {
  if (vertices_.empty()) return;
  // A texture draws with its own blend mode, plain triangles with the renderer's.
  if (texture_) {
    SDL_SetTextureBlendMode(texture_, modeOf(blend_));
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, modeOf(blend_));
  }
  if (SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                         indices_.data(), static_cast<int>(indices_.size())) != 0 &&
      !reportedFailure_) {
    // Once is enough: a renderer that refuses geometry refuses it every frame.
    log("render: geometry not drawn: %s", SDL_GetError());
    reportedFailure_ = true;
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine::sdl
