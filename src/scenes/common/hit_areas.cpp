/*
 * Builds named, empty nodes over rectangles and converts a rectangle from the parent's space to a
 * picture's own.
 */
#include "scenes/common/hit_areas.h"

namespace scenes {

engine::NodePtr hitArea(const std::string& name, engine::Rect area) {
  auto node = engine::Node::create();
  node->setName(name);
  // With the anchor at the corner, the position is the area's origin itself.
  node->setAnchorPoint({0, 0});
  node->setPosition(area.origin);
  node->setContentSize(area.size);
  return node;
}

void addHitArea(engine::Node& picture, const std::string& name, engine::Rect area) {
  engine::Size size = picture.contentSize();
  engine::Vec2 anchor = picture.anchorPoint();
  // A 40 x 20 picture at (100, 100) with a centred anchor has its corner at (80, 90), so an area
  // at (85, 95) moves to (5, 5).
  engine::Vec2 corner =
      picture.position() - engine::Vec2(anchor.x * size.width, anchor.y * size.height);
  area.origin = area.origin - corner;
  picture.addChild(hitArea(name, area));
}

}  // namespace scenes
