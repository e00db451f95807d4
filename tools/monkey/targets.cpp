/*
 * Walks the node tree of the scene on screen and gathers the boxes the monkey may aim at. The
 * transform is multiplied down from parent to child, so a box comes out in the coordinates of the
 * whole scene, with a parent ahead of its children in the list.
 */
#include "tools/monkey/targets.h"

#include <cstring>

#include "engine/scene/director.h"

namespace monkey {

namespace {

bool isTarget(const engine::Node& node) {
  const char* type = node.typeName();
  // Compares the exact type name, so a node that reports another name is passed over, even if its
  // class derives from one of these.
  return std::strcmp(type, "Sprite") == 0 || std::strcmp(type, "ImageButton") == 0 ||
         std::strcmp(type, "ToggleButton") == 0;
}

void collect(const engine::Node& node, const engine::Affine& parentToWorld,
             std::vector<engine::Rect>& out) {
  // Returning here drops the children too, since they are hidden or flattened along with their
  // parent.
  if (!node.isVisible() || node.scaleX() == 0 || node.scaleY() == 0) return;
  engine::Affine toWorld = parentToWorld * node.nodeToParentTransform();
  engine::Size size = node.contentSize();
  if (isTarget(node) && size.width > 0 && size.height > 0) {
    engine::Rect box = toWorld.applyToRect(engine::Rect(0, 0, size.width, size.height));
    if (box.size.width > 0 && box.size.height > 0) out.push_back(box);
  }
  // Children are visited even when the node itself is no target, because plain containers hold
  // buttons and pictures.
  for (const engine::NodePtr& child : node.children()) collect(*child, toWorld, out);
}

}  // namespace

std::vector<engine::Rect> targetBoxes() {
  engine::Director& director = engine::Director::instance();
  engine::Scene* scene =
      director.isInTransition() ? director.transition()->inScene() : director.runningScene();
  std::vector<engine::Rect> boxes;
  // Without a scene the list stays empty.
  if (scene != nullptr) collect(*scene, engine::Affine::identity(), boxes);
  return boxes;
}

engine::Rect visibleArea() {
  engine::Director& director = engine::Director::instance();
  engine::Vec2 origin = director.visibleOrigin();
  engine::Size size = director.winSize();
  return {origin.x, origin.y, size.width, size.height};
}

}  // namespace monkey
