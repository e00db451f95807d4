// The two cells of a frame sheet, read straight from the texture cache: cell 0 at x = 0 and cell 1
// beside it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"

namespace story {

// Empty when the picture is missing (the texture cache logs it).
std::vector<engine::SpriteFramePtr> sheetCells(const std::string& path, engine::Size cell);

// A sprite showing cell 0; an empty sprite when there are no cells.
engine::SpritePtr sheetSprite(const std::vector<engine::SpriteFramePtr>& cells);

}  // namespace story
