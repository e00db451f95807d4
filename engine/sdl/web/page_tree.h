// The engine nodes that picture a page in a web view: a white sheet, the title in a large font
// and a button-like row for each link. Made again only when the page or the layout changes;
// scrolling and the pressed row only move or tint what is there.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/layer.h"
#include "engine/nodes/node.h"
#include "engine/sdl/web/page_content.h"
#include "engine/sdl/web/page_layout.h"

namespace engine::sdl::web {

class PageTree {
 public:
  // `revision` changes whenever the page does; `title` is what the top line shows.
  Node& update(const PageContent& page, const std::string& title, unsigned revision,
               const PageLayout& layout, float scroll, int pressedRow);

 private:
  void rebuild(const PageContent& page, const std::string& title, const PageLayout& layout);
  NodePtr root_;
  Node* scroller_ = nullptr;
  std::vector<LayerColor*> rowFills_;
  unsigned revision_ = 0;
  PageLayout layout_;
};

}  // namespace engine::sdl::web
