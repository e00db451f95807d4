// A picture mapped onto any parallelogram (turned, scaled, mirrored) straight into a 32-bit
// canvas of SDL's software renderer: nearest texel, tinted and faded by one colour, blended by
// its alpha. Row by row over the spans the quad covers, so it costs what it covers, several
// times less than SDL's general triangles.
#pragma once

#include <SDL.h>

namespace engine::sdl {

// Whether drawQuad can draw into the canvas (xRGB or ARGB, 32 bits) from the picture (ARGB).
bool canDrawQuad(const SDL_Surface* canvas, const SDL_Surface* picture);

// corners: bottom-left, bottom-right, top-right, top-left of the picture (texture coordinates
// 0..1 of the picture), a parallelogram on the canvas; clipped to `clip`.
void drawQuad(SDL_Surface* canvas, const SDL_Rect& clip, const SDL_Surface* picture,
              const SDL_Vertex corners[4]);

}  // namespace engine::sdl
