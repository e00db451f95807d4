/*
 * Keeps a page as a tree of nodes between frames, so that most changes need no new labels. The
 * update compares the revision and layout with those of the last build, rebuilds on a difference,
 * then applies the scroll and the pressed row in either case. The sheet hangs from the root while
 * the title and rows hang from the scroller, so moving that one node scrolls the text over a still
 * background.
 */
#include "engine/sdl/web/page_tree.h"

#include "engine/nodes/label.h"
#include "engine/platform/platform.h"
#include "engine/sdl/web/page_fonts.h"
#include "engine/sdl/web/text_fit.h"

namespace engine::sdl::web {

namespace {

constexpr Color3B kSheet{255, 255, 255};
constexpr Color3B kRowEdge{176, 190, 208};
constexpr Color3B kRowFill{238, 242, 248};
constexpr Color3B kRowFillPressed{200, 216, 240};
constexpr Color3B kTitleInk{32, 32, 32};
constexpr Color3B kLinkInk{16, 74, 176};
constexpr float kRowEdgeWidth = 1.5f;

// SdlWebView makes its layouts from the view size and the link count alone, so these two stand for
// all the rectangles. A layout that varied by anything else would leave the old nodes in place.
bool sameLayout(const PageLayout& a, const PageLayout& b) {
  return a.view == b.view && a.rows.size() == b.rows.size();
}

LabelPtr line(const std::string& text, float fontSize, float maxWidth, Color3B ink, Vec2 leftMid) {
  const std::string font = pageFontFile();
  auto width = [&](const std::string& t) {
    return platform().measureText(t, font, fontSize).width;
  };
  auto label = Label::createWithTTF(fitText(text, maxWidth, width), font, fontSize);
  label->setColor(ink);
  label->setAnchorPoint({0, 0.5f});
  label->setPosition(leftMid);
  return label;
}

std::shared_ptr<LayerColor> box(Color3B color, const Rect& r) {
  auto layer = LayerColor::create({color.r, color.g, color.b, 255}, r.size.width, r.size.height);
  layer->setPosition(r.origin);
  return layer;
}

}  // namespace

Node& PageTree::update(const PageContent& page, const std::string& title, unsigned revision,
                       const PageLayout& layout, float scroll, int pressedRow) {
  // A new title alone does not rebuild: it shows once the revision or layout changes too.
  if (!root_ || revision != revision_ || !sameLayout(layout, layout_)) {
    rebuild(page, title, layout);
    revision_ = revision;
    layout_ = layout;
  }
  scroller_->setPosition(0, scroll);
  for (size_t i = 0; i < rowFills_.size(); ++i) {
    const bool pressed = static_cast<int>(i) == pressedRow;
    rowFills_[i]->setColor(pressed ? kRowFillPressed : kRowFill);
  }
  return *root_;
}

void PageTree::rebuild(const PageContent& page, const std::string& title,
                       const PageLayout& layout) {
  root_ = Node::create();
  root_->setContentSize(layout.view);
  root_->addChild(box(kSheet, Rect(0, 0, layout.view.width, layout.view.height)));
  auto scroller = Node::create();
  // A plain pointer, as are those in rowFills_: the tree under root_ owns the nodes, so both must
  // be set anew with each new root.
  scroller_ = scroller.get();
  root_->addChild(scroller);
  const Rect& t = layout.title;
  scroller->addChild(line(title, layout.titleFontSize, t.size.width, kTitleInk,
                          {t.minX(), t.minY() + t.size.height / 2}));
  rowFills_.clear();
  for (size_t i = 0; i < layout.rows.size() && i < page.links.size(); ++i) {
    const Rect& r = layout.rows[i];
    scroller->addChild(box(kRowEdge, r));
    // Inset on all four sides to leave the edge box showing: a 300 by 40 row gets a 297 by 37
    // fill.
    auto fill =
        box(kRowFill, Rect(r.minX() + kRowEdgeWidth, r.minY() + kRowEdgeWidth,
                           r.size.width - 2 * kRowEdgeWidth, r.size.height - 2 * kRowEdgeWidth));
    rowFills_.push_back(fill.get());
    scroller->addChild(fill);
    scroller->addChild(line(page.links[i].text, layout.rowFontSize,
                            r.size.width - 2 * layout.rowPadding, kLinkInk,
                            {r.minX() + layout.rowPadding, r.minY() + r.size.height / 2}));
  }
}

}  // namespace engine::sdl::web
