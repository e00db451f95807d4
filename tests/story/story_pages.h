// The template of a running story page, whichever of the twelve it is.
#pragma once

#include "engine/nodes/node.h"
#include "scenes/story/page/story_page.h"

namespace story_test {

const story::StoryPage* storyPageOf(engine::Node* layer);

}  // namespace story_test
