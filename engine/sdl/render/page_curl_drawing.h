// The page curl transition drawn from a texture of the curling scene over the other scene.
#pragma once

#include "engine/scene/transition.h"
#include "engine/scene/view.h"
#include "engine/sdl/render/frame_renderer.h"

namespace engine::sdl {

void drawPageCurl(FrameRenderer& frame, const TransitionScene& transition, const View& view);

}  // namespace engine::sdl
