#include "engine/sdl/web/draw_web_view.h"

#include <cmath>

#include "engine/nodes/web_view.h"
#include "engine/sdl/render/node_drawer.h"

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
  const Size size = view.contentSize();
  if (!view.impl() || size.width <= 0 || size.height <= 0) return;
  // Asked through the node's own interface: the simulator draws its frames with this code but
  // has no desktop web view, nor the network code that comes with one.
  Node* page = view.impl()->drawnPage();
  if (!page) return;
  // A long list runs past the frame: clip to it, within whatever clip is already set.
  res.batch.flush();
  const bool clipped = SDL_RenderIsClipEnabled(res.renderer);
  SDL_Rect outer{};
  SDL_RenderGetClipRect(res.renderer, &outer);
  SDL_Rect frame = pixelBounds(toPixels, size);
  if (clipped && !SDL_IntersectRect(&frame, &outer, &frame)) return;
  SDL_RenderSetClipRect(res.renderer, &frame);
  NodeDrawer(res, pixelsPerPoint).draw(*page, toPixels);
  res.batch.flush();
  SDL_RenderSetClipRect(res.renderer, clipped ? &outer : nullptr);
}

}  // namespace engine::sdl
