/*
 * Turns a local rectangle into four SDL vertices sharing one colour, ready to be batched as a
 * textured quad.
 */
#include "engine/sdl/render/quad.h"

namespace engine::sdl {

SDL_Color vertexColor(Color3B color, uint8_t opacity) {
  return SDL_Color{color.r, color.g, color.b, opacity};
}

void makeQuad(const Affine& toPixels, const Rect& r, const UvRect& uv, SDL_Color color,
              SDL_Vertex out[4]) {
  const Vec2 local[4] = {
      {r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
  // Listed in the same corner order as local, since out[i] pairs the two by index.
  const SDL_FPoint tex[4] = {
      {uv.left, uv.bottom}, {uv.right, uv.bottom}, {uv.right, uv.top}, {uv.left, uv.top}};
  for (int i = 0; i < 4; ++i) {
    Vec2 p = toPixels.apply(local[i]);
    out[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, color, tex[i]};
  }
}

}  // namespace engine::sdl
