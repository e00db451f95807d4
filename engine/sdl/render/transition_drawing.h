// Transitions as a reader sees them: the fade goes through black (the old scene darkens, then
// the new one brightens); the page curl rolls the outgoing page off the incoming one (backwards:
// the incoming page unrolls over the outgoing one); the tile fades take the outgoing scene away
// tile by tile along their sweep.
#pragma once

#include "engine/scene/transition.h"
#include "engine/scene/view.h"
#include "engine/sdl/render/frame_renderer.h"

namespace engine::sdl {

void drawTransition(FrameRenderer& frame, const TransitionScene& transition, const View& view);

}  // namespace engine::sdl
