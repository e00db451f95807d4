// The rectangles a scene hit-tests itself (story characters, differences, drop zones) as empty
// nodes named for the studio's tester: the simulator's tap-node and the name overlay find them
// like any picture. They draw nothing and take no input; the scene's own hit test stays the rule.
#pragma once

#include <string>

#include "engine/nodes/node.h"

namespace scenes {

// A node covering `area`, given in the space of the parent it is added to.
engine::NodePtr hitArea(const std::string& name, engine::Rect area);

// Adds the area, given in the space of the picture's parent, inside the picture as it stands at
// rest (unscaled, unturned), so that it shows and hides with the picture.
void addHitArea(engine::Node& picture, const std::string& name, engine::Rect area);

}  // namespace scenes
