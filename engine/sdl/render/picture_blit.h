// Upright pictures copied or blended one texel a pixel straight into the software renderer's
// canvas: the very bytes SDL's own blits give (its run-length-encoded alpha blit for pictures with
// alpha, its plain copy for opaque ones), without the encoding SDL makes of every picture on its
// first blit, and with the translucent pixels blended several at a time.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace engine::sdl {

// One pixel of SDL's alpha blit onto a 32-bit canvas: a clear pixel leaves the canvas as it is,
// an opaque one replaces it, a translucent one is mixed in (weights of 1/256, rounded down) and
// leaves the canvas opaque. The canvas's own alpha plays no part.
inline uint32_t blendPixel(uint32_t src, uint32_t dst) {
  const uint32_t alpha = src >> 24;
  if (alpha == 0) return dst;
  if (alpha == 255) return src;
  // Red and blue side by side, each with room for the carry of its product.
  uint32_t rb = dst & 0xff00ff;
  rb = (rb + (((src & 0xff00ff) - rb) * alpha >> 8)) & 0xff00ff;
  uint32_t g = dst & 0xff00;
  g = (g + (((src & 0xff00) - g) * alpha >> 8)) & 0xff00;
  return rb | g | 0xff000000u;
}

// blendPixel over a row of `count` pixels.
void blendRow(uint32_t* dst, const uint32_t* src, int count);

// Whether blitPicture draws this picture onto this canvas: an ARGB picture, not run-length
// encoded, neither tinted nor keyed, blended (onto an ARGB or xRGB canvas) or copied (onto an
// ARGB canvas).
bool canBlitPicture(const SDL_Surface* canvas, const SDL_Surface* picture);

// What SDL_BlitSurface(picture, &from, canvas, &{x, y}) draws, clipped as it clips (to the
// picture and to the canvas's clip rectangle). Needs canBlitPicture.
void blitPicture(SDL_Surface* canvas, const SDL_Surface* picture, const SDL_Rect& from, int x,
                 int y);

}  // namespace engine::sdl
