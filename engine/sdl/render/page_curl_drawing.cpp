#include "engine/sdl/render/page_curl_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "engine/sdl/render/design_mapping.h"
#include "engine/sdl/render/page_curl_mesh.h"

namespace engine::sdl {

namespace {

// The colour of the paper on the page's back.
constexpr SDL_Color kPaper{238, 232, 220, 255};

Uint8 scaled(Uint8 c, float f) { return static_cast<Uint8>(std::lround(c * f)); }

// A soft shadow that the raised page throws on the page below, just ahead of the roll.
void drawShadow(GeometryBatch& batch, const CurlAxis& axis, const Affine& toPixels,
                const Rect& page, float progress) {
  const Vec2 n = axis.normal;
  const Vec2 along(-n.y, n.x);
  const float reach = page.size.width + page.size.height;
  // Feet of the page centre on the two edges of the strip.
  const Vec2 centre(page.minX() + page.size.width / 2, page.minY() + page.size.height / 2);
  const float centreOffset = centre.x * n.x + centre.y * n.y;
  const Vec2 near = centre + n * (axis.offset - centreOffset);
  const Vec2 far = centre + n * (axis.offset + 1.6f * axis.radius - centreOffset);
  const Vec2 pts[4] = {near - along * reach, near + along * reach, far + along * reach,
                       far - along * reach};
  // Fades in as the page lifts and out as it leaves, so the ends show no stray shadow.
  const float strength = std::clamp(std::min(progress, 1 - progress) / 0.1f, 0.0f, 1.0f);
  const auto dark = static_cast<Uint8>(std::lround(110 * strength));
  const Uint8 alpha[4] = {dark, dark, 0, 0};
  SDL_Vertex quad[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = toPixels.apply(pts[i]);
    quad[i] = SDL_Vertex{SDL_FPoint{p.x, p.y}, SDL_Color{0, 0, 0, alpha[i]}, SDL_FPoint{0, 0}};
  }
  batch.addQuad(nullptr, Blend::Alpha, quad);
}

// Whether the triangle lies on the flat, unrolled part of the page: it shows the page as it is.
bool flatFront(const CurlTriangle& tri) {
  if (tri.back) return false;
  for (const CurlVertex& v : tri.v) {
    if (!(v.curled == v.flat)) return false;
  }
  return true;
}

// The flat part of the curling page (on the near side of the roll's axis), copied from the
// page's pixels row by row, pixel for pixel: the bulk of the page costs a copy, not triangles.
void copyFlatPart(const SDL_Surface* page, SDL_Surface* canvas, const CurlAxis& axis,
                  const Affine& toPixels, const SDL_Rect& clip) {
  const Affine toDesign = toPixels.inverse();
  const auto along = [&](float x, float y) {
    const Vec2 p = toDesign.apply(Vec2(x, y));
    return static_cast<double>(p.x) * axis.normal.x + static_cast<double>(p.y) * axis.normal.y -
           axis.offset;
  };
  for (int y = clip.y; y < clip.y + clip.h; ++y) {
    // Across the row (at pixel centres) the distance past the axis grows linearly.
    const double d0 = along(0.5f, y + 0.5f);
    const double slope = along(1.5f, y + 0.5f) - d0;
    double from = clip.x, to = clip.x + clip.w;
    if (slope > 0) {
      to = std::min(to, std::floor(-d0 / slope) + 1);
    } else if (slope < 0) {
      from = std::max(from, std::ceil(-d0 / slope));
    } else if (d0 > 0) {
      continue;
    }
    if (to <= from) continue;
    const int x = static_cast<int>(from), n = static_cast<int>(to) - x;
    std::memcpy(static_cast<Uint8*>(canvas->pixels) + y * canvas->pitch + x * 4,
                static_cast<const Uint8*>(page->pixels) + y * page->pitch + x * 4,
                static_cast<size_t>(n) * 4);
  }
}

// The pixels (a bounding rectangle, within clip) of the part of the page area whose points p lie
// where from <= dot(p, normal) - offset <= to.
SDL_Rect bandInPixels(const Rect& area, const CurlAxis& axis, float from, float to,
                      const Affine& toPixels, const SDL_Rect& clip) {
  const auto past = [&](Vec2 p) { return p.x * axis.normal.x + p.y * axis.normal.y - axis.offset; };
  const Vec2 corners[4] = {area.origin,
                           {area.maxX(), area.minY()},
                           {area.maxX(), area.maxY()},
                           {area.minX(), area.maxY()}};
  std::vector<Vec2> inside;
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % 4];
    if (const float d = past(a); d >= from && d <= to) inside.push_back(a);
    // Where the edge crosses either end of the band.
    for (const float level : {from, to}) {
      const float da = past(a) - level, db = past(b) - level;
      if ((da < 0) == (db < 0)) continue;
      inside.push_back(a + (b - a) * (da / (da - db)));
    }
  }
  if (inside.empty()) return SDL_Rect{clip.x, clip.y, 0, 0};
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Vec2& p : inside) {
    const Vec2 q = toPixels.apply(p);
    x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
  }
  // A pixel more on every side, for the pixels the edges' rounding takes in.
  const SDL_Rect band{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                      static_cast<int>(std::ceil(x1) - std::floor(x0)) + 2,
                      static_cast<int>(std::ceil(y1) - std::floor(y0)) + 2};
  SDL_Rect out{clip.x, clip.y, 0, 0};
  SDL_IntersectRect(&band, &clip, &out);
  return out;
}

}  // namespace

void drawPageCurl(FrameRenderer& frame, const TransitionScene& t, const View& view) {
  // Forwards the outgoing page rolls away; backwards the incoming one unrolls into place.
  const bool forward = t.kind() == TransitionKind::PageCurlForward;
  const Scene* below = forward ? t.inScene() : t.outScene();
  const Scene* curling = forward ? t.outScene() : t.inScene();
  const float progress = forward ? t.progress() : 1 - t.progress();
  const Rect area = visibleDesignRect(view);
  const Affine toPixels = designToPixels(view);
  const Size frameSize = view.frameSize();
  const PageCurlMesh mesh(area, progress);
  auto& batch = frame.resources().batch;
  const SDL_Rect clip = visibleRectInPixels(view);
  // Each page is drawn only where it can be seen: the page below past the flat part of the
  // curling one (which covers it), the curling page up to the end of the roll's front (the rest
  // of it shows its back).
  constexpr float kFar = INFINITY;
  const CurlAxis& axis = mesh.axis();
  const SDL_Rect belowSeen = bandInPixels(area, axis, -mesh.cellReach(), kFar, toPixels, clip);
  const SDL_Rect curlingSeen =
      bandInPixels(area, axis, -kFar, std::numbers::pi_v<float> * axis.radius + mesh.cellReach(),
                   toPixels, clip);
  // The software renderer with its canvas: the curling page is drawn into the canvas and copied
  // out, the page below drawn over it, and the flat part of the curling page copied back.
  const FrameRenderer::Snapshot snapshot =
      curling ? frame.snapshotScene(*curling, view, &curlingSeen) : FrameRenderer::Snapshot{};
  if (below) frame.drawScene(*below, view, &belowSeen);
  if (!curling) return;
  SDL_Texture* page = snapshot.texture;
  if (snapshot.pixels) {
    batch.flush();
    SDL_RenderFlush(frame.renderer());
    copyFlatPart(snapshot.pixels, batch.canvas(), axis, toPixels, clip);
  } else {
    page = frame.drawSceneToTexture(*curling, view, &curlingSeen);
  }
  if (!page) return;
  SDL_RenderSetClipRect(frame.renderer(), &clip);
  drawShadow(batch, mesh.axis(), toPixels, area, progress);
  for (const CurlTriangle& tri : mesh.triangles()) {
    if (snapshot.pixels && flatFront(tri)) continue;
    SDL_Vertex v[3];
    for (int i = 0; i < 3; ++i) {
      const CurlVertex& cv = tri.v[i];
      const Vec2 seen = toPixels.apply(cv.curled);
      const Vec2 from = toPixels.apply(cv.flat);
      const SDL_Color tint = tri.back ? kPaper : SDL_Color{255, 255, 255, 255};
      v[i] = SDL_Vertex{SDL_FPoint{seen.x, seen.y},
                        SDL_Color{scaled(tint.r, cv.shade), scaled(tint.g, cv.shade),
                                  scaled(tint.b, cv.shade), 255},
                        SDL_FPoint{from.x / frameSize.width, from.y / frameSize.height}};
    }
    batch.addTriangle(tri.back ? nullptr : page, Blend::Alpha, v);
  }
  batch.flush();
  SDL_RenderSetClipRect(frame.renderer(), nullptr);
}

}  // namespace engine::sdl
