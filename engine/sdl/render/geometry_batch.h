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

#include "engine/sdl/render/picture_blit.h"

namespace engine::sdl {

enum class Blend { Alpha, Additive };

class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer* renderer);

  // Quads wholly outside this rectangle (pixels) are not drawn at all; nor is anything outside
  // it blitted.
  void cullOutside(const SDL_Rect& visible) { visible_ = visible; }
  // Whether nothing of the rectangle, or of the quad, would be drawn (it lies wholly outside):
  // its picture need not even be loaded.
  bool outside(const SDL_Rect& r) const {
    return r.x >= visible_.x + visible_.w || r.y >= visible_.y + visible_.h ||
           r.x + r.w <= visible_.x || r.y + r.h <= visible_.y;
  }
  bool outside(const SDL_Vertex corners[4]) const;
  // The surface the software renderer draws into, for blits straight into it; null when there is
  // none (another renderer, or a render target).
  void setCanvas(SDL_Surface* canvas);
  SDL_Surface* canvas() const { return canvas_; }
  // Copies `from` of the picture with its top-left corner at the canvas pixel (x, y), as the
  // picture's blend mode says, in order with everything drawn before and after. Needs a canvas;
  // `runs` (optional) are the picture's.
  void blit(SDL_Surface* picture, const SDL_Rect& from, int x, int y,
            const PictureRuns* runs = nullptr);
  // Maps the picture (plain ARGB) onto the quad straight into the canvas, in order with the rest;
  // false when the canvas cannot take it (then add the quad instead).
  bool mapOntoCanvas(const SDL_Surface* picture, const SDL_Vertex corners[4]);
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
  SDL_Rect visible_{0, 0, 1 << 24, 1 << 24};
  SDL_Surface* canvas_ = nullptr;
};

}  // namespace engine::sdl
