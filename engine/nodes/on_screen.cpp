/*
 * Walks a node tree depth first and records where each node's content lands in the visible area.
 * The transform and the visible flags are handed down from parent to child, starting from
 * identity, so the root's own parent space counts as world space. The walk relies on children
 * being sorted by z-order to produce drawing order.
 */
#include "engine/nodes/on_screen.h"

#include <algorithm>

#include "engine/scene/director.h"

namespace engine {

namespace {

// Rectangles that only touch along an edge count as apart, so a non-empty result has both width
// and height above 0.
Rect intersection(const Rect& a, const Rect& b) {
  float minX = std::max(a.minX(), b.minX());
  float minY = std::max(a.minY(), b.minY());
  float maxX = std::min(a.maxX(), b.maxX());
  float maxY = std::min(a.maxY(), b.maxY());
  if (maxX <= minX || maxY <= minY) return {};
  return {minX, minY, maxX - minX, maxY - minY};
}

struct Walk {
  Walk(Rect visible, const std::string* name) : area(visible), onlyNamed(name) {}
  Rect area;
  const std::string* onlyNamed;
  std::vector<OnScreen> out;

  void visit(const Node& node, const Affine& parentToWorld, bool parentsVisible) {
    const Affine toWorld = parentToWorld * node.nodeToParentTransform();
    const bool shownFlags = parentsVisible && node.isVisible();
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->localZOrder() < 0; ++child) {
      visit(**child, toWorld, shownFlags);
    }
    // The name decides only what is recorded; children of a node that does not match are still
    // visited.
    if (!onlyNamed || node.name() == *onlyNamed) {
      OnScreen entry;
      entry.node = &node;
      const Size size = node.contentSize();
      entry.box = toWorld.applyToRect(Rect(0, 0, size.width, size.height));
      entry.shown = intersection(entry.box, area);
      entry.visible = shownFlags && node.displayedOpacity() > 0 && entry.shown.size.width > 0;
      out.push_back(entry);
    }
    for (; child != children.end(); ++child) visit(**child, toWorld, shownFlags);
  }
};

}  // namespace

std::vector<OnScreen> onScreen(const Node& root, Rect visibleArea) {
  Walk walk(visibleArea, nullptr);
  walk.visit(root, Affine::identity(), true);
  // A member of a local object is not moved implicitly on return, so without std::move the vector
  // would be copied.
  return std::move(walk.out);
}

std::vector<OnScreen> onScreenNamed(const Node& root, const std::string& name, Rect visibleArea) {
  Walk walk(visibleArea, &name);
  walk.visit(root, Affine::identity(), true);
  return std::move(walk.out);
}

Rect visibleArea() {
  const Director& director = Director::instance();
  const Vec2 origin = director.visibleOrigin();
  const Size size = director.winSize();
  return {origin.x, origin.y, size.width, size.height};
}

}  // namespace engine
