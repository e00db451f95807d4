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

bool allOpaque(const Pixels& src) {
  const Words alpha = reinterpret_cast<Words>(src & 0xff000000u);
  return (alpha[0] & alpha[1] & alpha[2] & alpha[3]) == 0xff000000ff000000u;
}

enum class Kind { Clear, Opaque, Mixed };

Kind kindOf(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  return alpha == 0 ? Kind::Clear : alpha == 255 ? Kind::Opaque : Kind::Mixed;
}

// Where the stretch of pixels of `kind` that starts at x ends: whole blocks at a time where a
// block is all clear or all opaque.
int stretchEnd(const uint32_t* row, int x, int w, Kind kind) {
  int to = x + 1;
  while (to < w) {
    if (kind != Kind::Mixed && to % kLanes == 0 && to + kLanes <= w) {
      Pixels s;
      std::memcpy(&s, row + to, sizeof s);
      if (kind == Kind::Clear ? allClear(s) : allOpaque(s)) {
        to += kLanes;
        continue;
      }
    }
    if (kindOf(row[to]) != kind) break;
    ++to;
  }
  return to;
}

struct Stretch {
  int from, to;
  Kind kind;
};

// Stretches shorter than this beside blended pixels are blended with them: the blend leaves a
// clear pixel as it is and copies an opaque one, and one call for them all costs less.
constexpr int kShortStretch = 8;

// One pixel of SDL's alpha blit onto a 32-bit canvas: a clear pixel leaves the canvas as it is,
// an opaque one replaces it, a translucent one is mixed in (weights of 1/256, rounded down) and
// leaves the canvas opaque. The canvas's own alpha plays no part.
uint32_t blendPixel(uint32_t src, uint32_t dst) {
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

// blendPixel over a row of `count` pixels; inlined into the blit, so that it is compiled for
// the blit's processor.
__attribute__((always_inline)) inline void blendRow(uint32_t* dst, const uint32_t* src, int count) {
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

}  // namespace

PictureRuns::PictureRuns(const SDL_Surface* picture) {
  rows_.reserve(static_cast<size_t>(picture->h) + 1);
  std::vector<Stretch> stretches;
  for (int y = 0; y < picture->h; ++y) {
    rows_.push_back(static_cast<uint32_t>(runs_.size()));
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(picture->pixels) +
                                                        y * picture->pitch);
    stretches.clear();
    for (int x = 0; x < picture->w;) {
      const Kind kind = kindOf(row[x]);
      const int to = stretchEnd(row, x, picture->w, kind);
      stretches.push_back(Stretch{x, to, kind});
      x = to;
    }
    for (size_t i = 0; i < stretches.size(); ++i) {
      Stretch& s = stretches[i];
      if (s.kind != Kind::Mixed && s.to - s.from < kShortStretch &&
          ((i > 0 && stretches[i - 1].kind == Kind::Mixed) ||
           (i + 1 < stretches.size() && stretches[i + 1].kind == Kind::Mixed))) {
        s.kind = Kind::Mixed;
      }
    }
    const size_t first = runs_.size();
    for (const Stretch& s : stretches) {
      if (s.kind == Kind::Clear) continue;
      const bool opaque = s.kind == Kind::Opaque;
      if (runs_.size() > first && runs_.back().to == s.from && runs_.back().opaque == opaque) {
        runs_.back().to = s.to;
      } else {
        runs_.push_back(Run{s.from, s.to, opaque});
      }
    }
  }
  rows_.push_back(static_cast<uint32_t>(runs_.size()));
  runs_.shrink_to_fit();
}

#if defined(__x86_64__) && __has_attribute(target_clones)
__attribute__((target_clones("avx2", "default")))
#endif
bool whollyOpaque(const SDL_Surface* picture) {
  for (int y = 0; y < picture->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(picture->pixels) +
                                                        y * picture->pitch);
    Pixels all = ~Pixels{};
    int x = 0;
    for (; x + kLanes <= picture->w; x += kLanes) {
      Pixels s;
      std::memcpy(&s, row + x, sizeof s);
      all &= s;
    }
    uint32_t rest = 0xffffffffu;
    for (; x < picture->w; ++x) rest &= row[x];
    if (!allOpaque(all) || (rest >> 24) != 255) return false;
  }
  return true;
}

namespace {

bool takesBlended(const SDL_Surface* canvas) {
  const Uint32 format = canvas->format->format;
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

}  // namespace

bool canBlitPicture(const SDL_Surface* canvas, const SDL_Surface* picture,
                    const PictureRuns* runs) {
  if (!canvas || !picture || !canvas->pixels || !picture->pixels || SDL_MUSTLOCK(canvas) ||
      SDL_MUSTLOCK(picture) || picture->format->format != SDL_PIXELFORMAT_ARGB8888) {
    return false;
  }
  // A picture blitted in every frame: no need to ask SDL again how it is set up.
  if (runs) return takesBlended(canvas);
  auto* source = const_cast<SDL_Surface*>(picture);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
  if (SDL_GetSurfaceColorMod(source, &r, &g, &b) != 0 || r != 255 || g != 255 || b != 255 ||
      SDL_GetSurfaceAlphaMod(source, &a) != 0 || a != 255 || SDL_HasColorKey(source) ||
      SDL_GetSurfaceBlendMode(source, &mode) != 0) {
    return false;
  }
  if (mode == SDL_BLENDMODE_NONE) return canvas->format->format == SDL_PIXELFORMAT_ARGB8888;
  return mode == SDL_BLENDMODE_BLEND && takesBlended(canvas);
}

// AVX2 where the processor has it (picked once, when the program is loaded).
#if defined(__x86_64__) && __has_attribute(target_clones)
__attribute__((target_clones("avx2", "default")))
#endif
void blitPicture(SDL_Surface* canvas, const SDL_Surface* picture, const SDL_Rect& from, int x,
                 int y, const PictureRuns* runs) {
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

  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  if (!runs) SDL_GetSurfaceBlendMode(const_cast<SDL_Surface*>(picture), &mode);
  const auto* src = static_cast<const Uint8*>(picture->pixels) + sy * picture->pitch + sx * 4;
  auto* dst = static_cast<Uint8*>(canvas->pixels) + y * canvas->pitch + x * 4;
  for (int row = 0; row < h; ++row, src += picture->pitch, dst += canvas->pitch) {
    if (mode == SDL_BLENDMODE_NONE) {
      std::memcpy(dst, src, static_cast<size_t>(w) * 4);
    } else if (!runs) {
      blendRow(reinterpret_cast<uint32_t*>(dst), reinterpret_cast<const uint32_t*>(src), w);
    } else {
      // src and dst are at the picture's column sx.
      for (const PictureRuns::Run* run = runs->begin(sy + row); run != runs->end(sy + row); ++run) {
        if (run->from >= sx + w) break;
        const int a = std::max(run->from, sx), b = std::min(run->to, sx + w);
        if (a >= b) continue;
        auto* to = reinterpret_cast<uint32_t*>(dst) + (a - sx);
        const auto* pixels = reinterpret_cast<const uint32_t*>(src) + (a - sx);
        if (run->opaque) {
          std::memcpy(to, pixels, static_cast<size_t>(b - a) * 4);
        } else {
          blendRow(to, pixels, b - a);
        }
      }
    }
  }
}

}  // namespace engine::sdl
