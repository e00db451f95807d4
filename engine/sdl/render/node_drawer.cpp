/*
 * Walks the node tree depth first, multiplying each node's transform onto its parent's, and hands
 * every visible node to the drawing function for its kind.
 */
#include "engine/sdl/render/node_drawer.h"

#include "engine/sdl/render/node_kinds.h"
#include "engine/sdl/web/draw_web_view.h"

namespace engine::sdl {

void NodeDrawer::draw(const Node& node, const Affine& parentToPixels) {
  if (!node.isVisible()) return;
  const Affine toPixels = parentToPixels * node.nodeToParentTransform();
  const auto& children = node.children();
  size_t i = 0;
  // Relies on children being ordered by localZOrder: the loop stops at the first one that is not
  // negative, and the second loop goes on from there, over the parent.
  for (; i < children.size() && children[i]->localZOrder() < 0; ++i) draw(*children[i], toPixels);
  drawSelf(node, toPixels, parentToPixels);
  for (; i < children.size(); ++i) draw(*children[i], toPixels);
}

// The first matching cast wins, so a type derived from another one tested here must come before
// it. A node that matches none draws nothing itself, yet its children are still drawn.
void NodeDrawer::drawSelf(const Node& node, const Affine& toPixels, const Affine& parentToPixels) {
  if (auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    drawSprite(res_, *sprite, toPixels);
  } else if (auto* label = dynamic_cast<const Label*>(&node)) {
    drawLabel(res_, *label, toPixels, pixelsPerPoint_);
  } else if (auto* layer = dynamic_cast<const LayerColor*>(&node)) {
    drawColorLayer(res_, *layer, toPixels);
  } else if (auto* bar = dynamic_cast<const ProgressBar*>(&node)) {
    drawProgressBar(res_, *bar, toPixels);
  } else if (auto* particles = dynamic_cast<const Particles*>(&node)) {
    drawParticles(res_, *particles, parentToPixels);
  } else if (auto* web = dynamic_cast<const WebView*>(&node)) {
    drawWebView(res_, *web, toPixels, pixelsPerPoint_);
  }
}

}  // namespace engine::sdl
