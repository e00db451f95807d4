// nolu-sim: the application of libnolu.so on the headless backend, driven by a script.
#include <iostream>
#include <string>
#include <vector>

#include "tools/sim/exported_hooks.h"
#include "tools/sim/session.h"

#ifdef NOLU_SIM_SCREENSHOTS
#include "engine/sdl/screenshot.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  sim::AppHooks hooks = sim::exportedHooks();
#ifdef NOLU_SIM_SCREENSHOTS
  // Each file is written while the script goes on.
  hooks.screenshot = [](const std::string& png, bool names) {
    return engine::sdl::startScreenshot(png, names);
  };
  hooks.screenshotWritten = engine::sdl::finishScreenshot;
#endif
  return sim::simMain(args, std::cin, std::cout, std::cerr, hooks);
}
