#include "engine/sdl/render/page_curl_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
  // The software renderer with its canvas: the curling page is drawn into the canvas and copied
  // out, the page below drawn over it, and the flat part of the curling page copied back.
  const FrameRenderer::Snapshot snapshot =
      curling ? frame.snapshotScene(*curling, view) : FrameRenderer::Snapshot{};
  if (below) frame.drawScene(*below, view);
  if (!curling) return;
  SDL_Texture* page = snapshot.texture;
  if (snapshot.pixels) {
    batch.flush();
    SDL_RenderFlush(frame.renderer());
    copyFlatPart(snapshot.pixels, batch.canvas(), mesh.axis(), toPixels, clip);
  } else {
    page = frame.drawSceneToTexture(*curling, view);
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
