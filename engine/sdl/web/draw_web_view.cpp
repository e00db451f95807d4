#include "engine/sdl/web/draw_web_view.h"

#include <cmath>

#include "engine/sdl/render/node_drawer.h"
#include "engine/sdl/web/sdl_web_view.h"

namespace engine::sdl {

namespace {

SDL_Rect pixelBounds(const Affine& toPixels, Size size) {
  const Rect r = toPixels.applyToRect(Rect(0, 0, size.width, size.height));
  const int left = static_cast<int>(std::floor(r.minX()));
  const int top = static_cast<int>(std::floor(r.minY()));
  return SDL_Rect{left, top, static_cast<int>(std::ceil(r.maxX())) - left,
                  static_cast<int>(std::ceil(r.maxY())) - top};
}

}  // namespace

void drawWebView(RenderResources& res, const WebView& view, const Affine& toPixels,
                 float pixelsPerPoint) {
  auto* page = dynamic_cast<web::SdlWebView*>(view.impl());
  const Size size = view.contentSize();
  if (!page || !page->shown() || size.width <= 0 || size.height <= 0) return;
  // A long list runs past the frame: clip to it, within whatever clip is already set.
  res.batch.flush();
  const bool clipped = SDL_RenderIsClipEnabled(res.renderer);
  SDL_Rect outer{};
  SDL_RenderGetClipRect(res.renderer, &outer);
  SDL_Rect frame = pixelBounds(toPixels, size);
  if (clipped && !SDL_IntersectRect(&frame, &outer, &frame)) return;
  SDL_RenderSetClipRect(res.renderer, &frame);
  NodeDrawer(res, pixelsPerPoint).draw(page->pageTree(), toPixels);
  res.batch.flush();
  SDL_RenderSetClipRect(res.renderer, clipped ? &outer : nullptr);
}

}  // namespace engine::sdl
