/*
 * Computes the page's rectangles from the top down, all from one unit length, and maps points and
 * scroll offsets back onto them. The rectangles stay unscrolled, so scrolling needs no new layout.
 */
#include "engine/sdl/web/page_layout.h"

#include <algorithm>

namespace engine::sdl::web {

PageLayout layoutPage(Size view, size_t rowCount) {
  PageLayout layout;
  layout.view = view;
  // Everything scales with the view's shorter side, within sizes that stay readable.
  const float unit = std::clamp(std::min(view.width, view.height) / 20, 12.0f, 40.0f);
  layout.margin = 0.6f * unit;
  const float spacing = 0.3f * unit;
  const float titleHeight = 2 * unit;
  const float rowHeight = 1.6f * unit;
  const float width = std::max(0.0f, view.width - 2 * layout.margin);
  layout.titleFontSize = 1.1f * unit;
  layout.rowFontSize = 0.6f * unit;
  layout.rowPadding = 0.5f * unit;
  layout.title = Rect(layout.margin, view.height - layout.margin - titleHeight, width, titleHeight);
  float top = layout.title.minY() - spacing;
  layout.rows.reserve(rowCount);
  for (size_t i = 0; i < rowCount; ++i) {
    layout.rows.emplace_back(layout.margin, top - rowHeight, width, rowHeight);
    top -= rowHeight + spacing;
  }
  const float lowest = layout.rows.empty() ? layout.title.minY() : layout.rows.back().minY();
  // A 400 by 300 view has unit 15, margin 9 and a row step of 28.5. The first row's bottom is at
  // 232.5 and the tenth's at -24, so maxScroll is 33, which lifts that last row to the margin.
  layout.maxScroll = std::max(0.0f, layout.margin - lowest);
  return layout;
}

int rowAt(const PageLayout& layout, Vec2 local, float scroll) {
  if (!Rect(0, 0, layout.view.width, layout.view.height).contains(local)) return -1;
  // The page moves up by scroll, so the point is moved down by as much to meet the unscrolled
  // rows.
  const Vec2 onPage = local - Vec2(0, scroll);
  for (size_t i = 0; i < layout.rows.size(); ++i) {
    if (layout.rows[i].contains(onPage)) return static_cast<int>(i);
  }
  return -1;
}

float clampScroll(const PageLayout& layout, float scroll) {
  return std::clamp(scroll, 0.0f, layout.maxScroll);
}

}  // namespace engine::sdl::web
