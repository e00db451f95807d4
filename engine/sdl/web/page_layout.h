// Where the page's parts go in a web view of a given size: the title at the top, then one row per
// link. Points are the view's own (origin at its lower left, y up) before any scrolling; a scroll
// of s moves the whole page up by s.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/geometry.h"

namespace engine::sdl::web {

struct PageLayout {
  Size view;
  float margin = 0;
  Rect title;
  float titleFontSize = 0;
  std::vector<Rect> rows;
  float rowFontSize = 0;
  // Inner space between a row's edge and its text.
  float rowPadding = 0;
  // How far the page can move up, so the last row shows above the bottom margin.
  float maxScroll = 0;
};

PageLayout layoutPage(Size view, size_t rowCount);

// The row under `local` (a point of the view) at `scroll`; -1 for none or outside the view.
int rowAt(const PageLayout& layout, Vec2 local, float scroll);

float clampScroll(const PageLayout& layout, float scroll);

}  // namespace engine::sdl::web
