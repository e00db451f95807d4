// Offscreen screenshots with SDL's software renderer: draws what is on screen now (the running
// scene or the transition) at the view's frame size and writes a PNG. Needs no display.
#pragma once

#include <string>

namespace engine::sdl {

// Draws the frame and starts writing its file, which is finished while the caller goes on (see
// finishScreenshot). False, with a log line, when the frame cannot be drawn or the file cannot
// be made. The screenshot before it is finished first (a failure of it logged).
// names: the tester's overlay of node names and hit rectangles over the frame.
bool startScreenshot(const std::string& pngPath, bool names = false);
// Waits until the file last started is written whole: false, with a log line, when it could not
// be. True when none is being written. Call it before the process ends and before the file is
// read.
bool finishScreenshot();
// Both at once: the file is whole when it returns.
bool writeScreenshot(const std::string& pngPath, bool names = false);

}  // namespace engine::sdl
