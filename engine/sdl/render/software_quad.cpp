#include "engine/sdl/render/software_quad.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Where x lies on a row for which the parallelogram's coordinate c(x) = c0 + dc * x stays within
// [0, 1): narrows [from, to).
void within(double c0, double dc, double& from, double& to) {
  if (dc == 0) {
    if (c0 < 0 || c0 >= 1) to = from;
    return;
  }
  const double a = -c0 / dc, b = (1 - c0) / dc;
  from = std::max(from, std::min(a, b));
  to = std::min(to, std::max(a, b));
}

Uint32 blend(Uint32 dst, Uint32 src, unsigned alpha) {
  const unsigned keep = 255 - alpha;
  const unsigned r = (((src >> 16) & 255) * alpha + ((dst >> 16) & 255) * keep + 127) / 255;
  const unsigned g = (((src >> 8) & 255) * alpha + ((dst >> 8) & 255) * keep + 127) / 255;
  const unsigned b = ((src & 255) * alpha + (dst & 255) * keep + 127) / 255;
  return (dst & 0xff000000u) | (r << 16) | (g << 8) | b;
}

}  // namespace

bool canDrawQuad(const SDL_Surface* canvas, const SDL_Surface* picture) {
  const Uint32 c = canvas->format->format;
  return picture && picture->pixels && picture->format->format == SDL_PIXELFORMAT_ARGB8888 &&
         (c == SDL_PIXELFORMAT_ARGB8888 || c == SDL_PIXELFORMAT_RGB888);
}

void drawQuad(SDL_Surface* canvas, const SDL_Rect& clip, const SDL_Surface* picture,
              const SDL_Vertex corners[4]) {
  // Pixel centre p = o + s * across + t * up, with (s, t) in [0, 1)^2 over the picture.
  const double ox = corners[0].position.x, oy = corners[0].position.y;
  const double ax = corners[1].position.x - ox, ay = corners[1].position.y - oy;
  const double bx = corners[3].position.x - ox, by = corners[3].position.y - oy;
  const double det = ax * by - ay * bx;
  if (std::fabs(det) < 1e-9) return;
  // (s, t) of a canvas point, and their steps one pixel right.
  const double sx = by / det, sy = -bx / det, tx = -ay / det, ty = ax / det;
  // Texture coordinates at s, t: u = u0 + s * du_s + t * du_t (and v alike), in texels.
  const int tw = picture->w, th = picture->h;
  const double u0 = corners[0].tex_coord.x * tw, v0 = corners[0].tex_coord.y * th;
  const double uS = (corners[1].tex_coord.x - corners[0].tex_coord.x) * tw;
  const double vS = (corners[1].tex_coord.y - corners[0].tex_coord.y) * th;
  const double uT = (corners[3].tex_coord.x - corners[0].tex_coord.x) * tw;
  const double vT = (corners[3].tex_coord.y - corners[0].tex_coord.y) * th;
  const SDL_Color tint = corners[0].color;
  const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;

  double top = oy, bottom = oy;
  for (const double y : {oy + ay, oy + by, oy + ay + by}) {
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  const int y0 = std::max(clip.y, static_cast<int>(std::floor(top)));
  const int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(bottom)));
  const auto* texels = static_cast<const Uint32*>(picture->pixels);
  const int texelPitch = picture->pitch / 4;
  for (int y = y0; y < y1; ++y) {
    const double py = y + 0.5 - oy;
    // At the centre of pixel column x: s = s0 + sx * x, t = t0 + tx * x.
    const double s0 = (0.5 - ox) * sx + py * sy, t0 = (0.5 - ox) * tx + py * ty;
    double from = clip.x, to = clip.x + clip.w;
    within(s0, sx, from, to);
    within(t0, tx, from, to);
    const int x0 = static_cast<int>(std::ceil(from)), x1 = static_cast<int>(std::ceil(to));
    if (x1 <= x0) continue;
    // Texel coordinates in 16.16 fixed point along the span.
    const double s = s0 + sx * x0, t = t0 + tx * x0;
    auto fixed = [](double v) { return static_cast<int64_t>(std::floor(v * 65536)); };
    int64_t u = fixed(u0 + s * uS + t * uT), v = fixed(v0 + s * vS + t * vT);
    const int64_t du = fixed(sx * uS + tx * uT), dv = fixed(sx * vS + tx * vT);
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(canvas->pixels) + y * canvas->pitch);
    for (int x = x0; x < x1; ++x, u += du, v += dv) {
      const int iu = std::clamp(static_cast<int>(u >> 16), 0, tw - 1);
      const int iv = std::clamp(static_cast<int>(v >> 16), 0, th - 1);
      Uint32 texel = texels[iv * texelPitch + iu];
      unsigned alpha = (texel >> 24) * tint.a / 255;
      if (alpha == 0) continue;
      if (tinted) {
        texel = (((texel >> 16 & 255) * tint.r / 255) << 16) |
                (((texel >> 8 & 255) * tint.g / 255) << 8) | ((texel & 255) * tint.b / 255);
      }
      row[x] =
          alpha == 255 ? (row[x] & 0xff000000u) | (texel & 0xffffffu) : blend(row[x], texel, alpha);
    }
  }
}

}  // namespace engine::sdl
