// The part of a window the book is drawn in.
#pragma once

#include <SDL.h>

#include "engine/base/geometry.h"

namespace engine::sdl {

// All of a width x height window, unless it is narrower than the design's shape: then the widest
// rectangle of that shape, centred, with bands above and below.
SDL_Rect letterbox(int width, int height, Size design);

}  // namespace engine::sdl
