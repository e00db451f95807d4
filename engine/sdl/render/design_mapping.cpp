/*
 * Derives the design-to-pixel transform and the visible area, in points and in whole pixels, from
 * what the view reports, keeping no state between calls.
 */
#include "engine/sdl/render/design_mapping.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

Affine designToPixels(const View& view) {
  // Three points fix an affine map; taking them from the view keeps one source of truth.
  Vec2 o = view.designToScreen(Vec2(0, 0));
  Vec2 x = view.designToScreen(Vec2(1, 0));
  Vec2 y = view.designToScreen(Vec2(0, 1));
  // The images of the two unit steps, less the image of the origin, are the linear part; the
  // origin's image is the shift.
  return Affine{x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
}

Rect visibleDesignRect(const View& view) {
  const Vec2 o = view.visibleOrigin();
  const Size s = view.visibleSize();
  return Rect(o.x, o.y, s.width, s.height);
}

SDL_Rect visibleRectInPixels(const View& view) {
  Vec2 origin = view.visibleOrigin();
  Size size = view.visibleSize();
  Vec2 a = view.designToScreen(origin);
  Vec2 b = view.designToScreen(Vec2(origin.x + size.width, origin.y + size.height));
  Size frame = view.frameSize();
  // Design y runs up and pixel y down, so the mapped corners swap top and bottom; min and max put
  // them in order.
  float left = std::clamp(std::min(a.x, b.x), 0.0f, frame.width);
  float right = std::clamp(std::max(a.x, b.x), 0.0f, frame.width);
  float top = std::clamp(std::min(a.y, b.y), 0.0f, frame.height);
  float bottom = std::clamp(std::max(a.y, b.y), 0.0f, frame.height);
  int x0 = static_cast<int>(std::lround(left));
  int y0 = static_cast<int>(std::lround(top));
  // Sizes are differences of rounded edges: 10.4 to 20.6 gives 10 to 21, so 11 wide.
  return SDL_Rect{x0, y0, static_cast<int>(std::lround(right)) - x0,
                  static_cast<int>(std::lround(bottom)) - y0};
}

}  // namespace engine::sdl
