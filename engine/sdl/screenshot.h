// Offscreen screenshots with SDL's software renderer: draws what is on screen now (the running
// scene or the transition) at the view's frame size and writes a PNG. Needs no display.
#pragma once

#include <string>

namespace engine::sdl {

// False, with a log line, when the frame cannot be drawn or the file cannot be written.
bool writeScreenshot(const std::string& pngPath);

}  // namespace engine::sdl
