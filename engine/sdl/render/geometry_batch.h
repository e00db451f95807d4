// Collects textured or plain triangles and hands them to SDL_RenderGeometry in as few calls as
// the texture and blend changes allow.
//
// SDL's software renderer (2.26) needs two kinds of care, both taken here for it alone: a large
// textured triangle overflows its texture arithmetic (so big turned quads are cut into smaller
// ones on a grid whose pieces share their corners exactly; an upright one is copied whole, which
// cannot overflow), and two triangles forming an upright rectangle are drawn as a plain rectangle
// copy, which keeps mirroring but loses a quarter turn (so such quads go as four triangles around
// their middle).
#pragma once

#include <SDL.h>

#include <vector>

namespace engine::sdl {

enum class Blend { Alpha, Additive };

class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer* renderer);

  // Corners in order bottom-left, bottom-right, top-right, top-left of the drawn picture.
  void addQuad(SDL_Texture* texture, Blend blend, const SDL_Vertex corners[4]);
  void addTriangle(SDL_Texture* texture, Blend blend, const SDL_Vertex corners[3]);
  // Draws what is collected; call before anything else touches the renderer.
  void flush();

 private:
  void use(SDL_Texture* texture, Blend blend);
  // How many pieces a side the quad is cut into (1: drawn whole).
  int piecesFor(SDL_Texture* texture, const SDL_Vertex corners[4]) const;
  void pushQuad(const SDL_Vertex corners[4]);
  SDL_Renderer* renderer_;
  bool software_ = false;
  SDL_Texture* texture_ = nullptr;
  Blend blend_ = Blend::Alpha;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_Vertex> grid_;  // corners of the pieces of a cut quad
  bool reportedFailure_ = false;
};

}  // namespace engine::sdl
