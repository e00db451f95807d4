// Draws a node and everything below it: each node kind in its full transform (position, anchor,
// rotation, scale, nesting), mirrored where it asks, with the opacity and colour it displays.
// Children with a negative z are drawn before their parent, the rest after. An invisible node
// hides its whole subtree.
#pragma once

#include "engine/base/geometry.h"
#include "engine/nodes/node.h"
#include "engine/sdl/render/render_resources.h"

namespace engine::sdl {

class NodeDrawer {
 public:
  // pixelsPerPoint: the view's scale, for the size text is rendered at.
  NodeDrawer(RenderResources& resources, float pixelsPerPoint)
      : res_(resources), pixelsPerPoint_(pixelsPerPoint) {}
  // parentToPixels maps the node's parent space to surface pixels.
  void draw(const Node& node, const Affine& parentToPixels);

 private:
  void drawSelf(const Node& node, const Affine& toPixels, const Affine& parentToPixels);
  RenderResources& res_;
  float pixelsPerPoint_;
};

}  // namespace engine::sdl
