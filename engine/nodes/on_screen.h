// Where the nodes of a tree show on screen, as a tester sees them: the simulator finds nodes by
// name through this (tap-node, until-node, expect node), and the name overlay draws from it.
#pragma once

#include <vector>

#include "engine/nodes/node.h"

namespace engine {

struct OnScreen {
  const Node* node = nullptr;
  // The content rectangle through every parent's transform, in design points (the axis-aligned
  // bounds when turned).
  Rect box;
  // The part of box inside the visible area; empty when none of it is.
  Rect shown;
  // It and every parent are visible, it is drawn with some opacity (after the parents' cascade)
  // and some of its box, with an area, lies in the visible area.
  bool visible = false;
};

// Every node of the tree, root included, in drawing order (children with a negative z before
// their parent, the others after it). visibleArea is in design points.
std::vector<OnScreen> onScreen(const Node& root, Rect visibleArea);

// The nodes of the tree with this name, in drawing order.
std::vector<OnScreen> onScreenNamed(const Node& root, const std::string& name, Rect visibleArea);

// The visible area of the director's view, in design points.
Rect visibleArea();

}  // namespace engine
