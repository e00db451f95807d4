// Continue where you stopped: the page chooser opens on the last story page opened, whose
// preview carries a ribbon. With no page opened yet the chooser is as it always was.
#pragma once

#include <array>

#include "engine/nodes/sprite.h"

namespace home {

// The page the chooser selects when it opens (0-based): the last page opened, else page 1.
int pageToOpenOn();

// A ribbon over the top edge of the last opened page's preview (previews of pages 1 .. 12).
void addLastPageRibbon(const std::array<engine::Sprite*, 12>& previews);

}  // namespace home
