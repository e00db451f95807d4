#include "engine/sdl/render/picture_blit.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {

namespace {

// Eight pixels at a time, in GCC's portable vectors: SSE2 or AVX2 on x86-64, NEON on ARM, the
// same arithmetic on every one of them.
using Pixels = uint32_t __attribute__((vector_size(32)));
using Words = uint64_t __attribute__((vector_size(32)));
constexpr int kLanes = 8;

bool allClear(const Pixels& src) {
  const Words alpha = reinterpret_cast<Words>(src & 0xff000000u);
  return (alpha[0] | alpha[1] | alpha[2] | alpha[3]) == 0;
}

}  // namespace

// AVX2 where the processor has it (picked once, when the program is loaded).
#if defined(__x86_64__) && __has_attribute(target_clones)
__attribute__((target_clones("avx2", "default")))
#endif
void blendRow(uint32_t* dst, const uint32_t* src, int count) {
  int i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    Pixels s, d;
    std::memcpy(&s, src + i, sizeof s);
    // Clear stretches (the space around a figure) leave the canvas untouched.
    if (allClear(s)) continue;
    std::memcpy(&d, dst + i, sizeof d);
    const Pixels alpha = s >> 24;
    Pixels rb = d & 0xff00ff;
    rb = (rb + (((s & 0xff00ff) - rb) * alpha >> 8)) & 0xff00ff;
    Pixels g = d & 0xff00;
    g = (g + (((s & 0xff00) - g) * alpha >> 8)) & 0xff00;
    const Pixels mixed = rb | g | 0xff000000u;
    const Pixels out = alpha == 0 ? d : (alpha == 255 ? s : mixed);
    std::memcpy(dst + i, &out, sizeof out);
  }
  for (; i < count; ++i) dst[i] = blendPixel(src[i], dst[i]);
}

bool canBlitPicture(const SDL_Surface* canvas, const SDL_Surface* picture) {
  if (!canvas || !picture || !canvas->pixels || !picture->pixels || SDL_MUSTLOCK(canvas) ||
      SDL_MUSTLOCK(picture) || picture->format->format != SDL_PIXELFORMAT_ARGB8888) {
    return false;
  }
  auto* source = const_cast<SDL_Surface*>(picture);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
  if (SDL_GetSurfaceColorMod(source, &r, &g, &b) != 0 || r != 255 || g != 255 || b != 255 ||
      SDL_GetSurfaceAlphaMod(source, &a) != 0 || a != 255 || SDL_HasColorKey(source) ||
      SDL_GetSurfaceBlendMode(source, &mode) != 0) {
    return false;
  }
  const Uint32 format = canvas->format->format;
  if (mode == SDL_BLENDMODE_NONE) return format == SDL_PIXELFORMAT_ARGB8888;
  return mode == SDL_BLENDMODE_BLEND &&
         (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888);
}

void blitPicture(SDL_Surface* canvas, const SDL_Surface* picture, const SDL_Rect& from, int x,
                 int y) {
  // The picture's part within the picture, then the canvas's clip rectangle, in SDL's order.
  int sx = from.x, sy = from.y, w = from.w, h = from.h;
  if (sx < 0) {
    w += sx;
    x -= sx;
    sx = 0;
  }
  w = std::min(w, picture->w - sx);
  if (sy < 0) {
    h += sy;
    y -= sy;
    sy = 0;
  }
  h = std::min(h, picture->h - sy);
  const SDL_Rect& clip = canvas->clip_rect;
  if (clip.x > x) {
    w -= clip.x - x;
    sx += clip.x - x;
    x = clip.x;
  }
  w -= std::max(0, x + w - clip.x - clip.w);
  if (clip.y > y) {
    h -= clip.y - y;
    sy += clip.y - y;
    y = clip.y;
  }
  h -= std::max(0, y + h - clip.y - clip.h);
  if (w <= 0 || h <= 0) return;

  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceBlendMode(const_cast<SDL_Surface*>(picture), &mode);
  const auto* src = static_cast<const Uint8*>(picture->pixels) + sy * picture->pitch + sx * 4;
  auto* dst = static_cast<Uint8*>(canvas->pixels) + y * canvas->pitch + x * 4;
  for (int row = 0; row < h; ++row, src += picture->pitch, dst += canvas->pitch) {
    if (mode == SDL_BLENDMODE_NONE) {
      std::memcpy(dst, src, static_cast<size_t>(w) * 4);
    } else {
      blendRow(reinterpret_cast<uint32_t*>(dst), reinterpret_cast<const uint32_t*>(src), w);
    }
  }
}

}  // namespace engine::sdl
