// Collects textured or plain triangles and hands them to SDL_RenderGeometry in as few calls as
// the texture and blend changes allow.
#pragma once

#include <SDL.h>

#include <vector>

namespace engine::sdl {

enum class Blend { Alpha, Additive };

class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Corners in order bottom-left, bottom-right, top-right, top-left (any winding works).
  void addQuad(SDL_Texture* texture, Blend blend, const SDL_Vertex corners[4]);
  void addTriangle(SDL_Texture* texture, Blend blend, const SDL_Vertex corners[3]);
  // Draws what is collected; call before anything else touches the renderer.
  void flush();

 private:
  void use(SDL_Texture* texture, Blend blend);
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  Blend blend_ = Blend::Alpha;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  bool reportedFailure_ = false;
};

}  // namespace engine::sdl
