// The twelve pages' layouts, read from their tables: the one place where the positions, anchors,
// hit rectangles and voice delays of the story are written.
#pragma once

#include <vector>

#include "scenes/story/page/catalogue.h"

namespace story {

// Pages 1 to 12, in order.
const std::vector<PageLayout>& pageLayouts();

}  // namespace story
