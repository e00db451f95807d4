// The desktop frame loop: window events first, then one tick of exactly the frame interval,
// then the drawing, then a wait for the rest of the interval (without spinning). A slow frame
// is not made up for with a longer tick, so actions never jump past their ends. While the
// director's frame loop is stopped nothing ticks or draws, but window events are still handled,
// so coming back to the foreground can start it again.
#pragma once

#include "engine/sdl/window.h"

namespace engine::sdl {

// Runs until the application ends (or the window is closed).
void runFrameLoop(Window& window);

}  // namespace engine::sdl
