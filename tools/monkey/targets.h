// What the monkey can aim at: the boxes, in design points, of the pictures and buttons of the
// scene on screen (the running scene, or the incoming scene of a transition) that are drawn:
// sprites, image buttons and toggle buttons that are visible, with their parents, and not at
// scale 0.
#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace monkey {

std::vector<engine::Rect> targetBoxes();

// The part of the design rectangle that the screen shows.
engine::Rect visibleArea();

}  // namespace monkey
