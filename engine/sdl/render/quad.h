// Building the four corners of a drawn rectangle.
#pragma once

#include <SDL.h>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine::sdl {

// Texture coordinates of a rectangle's corners: left/right u, top/bottom v (0..1, v down).
struct UvRect {
  float left = 0, top = 0, right = 1, bottom = 1;
};

SDL_Color vertexColor(Color3B color, uint8_t opacity);

// The local rectangle r mapped by toPixels, corners bottom-left, bottom-right, top-right,
// top-left, with the picture's bottom at the rectangle's bottom (design y is up).
void makeQuad(const Affine& toPixels, const Rect& r, const UvRect& uv, SDL_Color color,
              SDL_Vertex out[4]);

}  // namespace engine::sdl
