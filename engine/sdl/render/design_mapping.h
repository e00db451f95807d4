// How design points land on the pixels of a drawing surface, from the view's own mapping.
#pragma once

#include <SDL.h>

#include "engine/base/geometry.h"
#include "engine/scene/view.h"

namespace engine::sdl {

// Design point (y up) -> pixel (y down) as one affine map.
Affine designToPixels(const View& view);

// The visible design area in design points.
Rect visibleDesignRect(const View& view);

// The part of the surface that shows the visible design area; outside it are the bands.
SDL_Rect visibleRectInPixels(const View& view);

}  // namespace engine::sdl
