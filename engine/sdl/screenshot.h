// Offscreen screenshots with SDL's software renderer: draws what is on screen now (the running
// scene or the transition) at the view's frame size and writes a PNG. Needs no display.
#pragma once

#include <string>

namespace engine::sdl {

// False, with a log line, when the frame cannot be drawn or the file cannot be written.
// names: the tester's overlay of node names and hit rectangles over the frame.
bool writeScreenshot(const std::string& pngPath, bool names = false);

}  // namespace engine::sdl
