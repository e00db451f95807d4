#include "engine/sdl/frame_loop.h"

#include <SDL.h>

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/sdl/frame_pacer.h"
#include "engine/sdl/input_translator.h"

namespace engine::sdl {

namespace {

// While stopped, how long to wait for an event before looking again (milliseconds).
constexpr int kStoppedPollMs = 250;

double seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

}  // namespace

void runFrameLoop(Window& window) {
  Director& director = Director::instance();
  InputTranslator input;
  FramePacer pacer;
  pacer.restart(seconds(), director.animationInterval());
  bool wasAnimating = true;
  while (!director.hasEnded()) {
    View* view = director.view();
    if (!view) {
      log("window: the application made no view; nothing to show");
      return;
    }
    SDL_Event event;
    if (!director.isAnimating()) {
      if (SDL_WaitEventTimeout(&event, kStoppedPollMs) && !window.takeTesterKey(event)) {
        input.handle(event, *view, window.pixelsPerUnit());
      }
      wasAnimating = false;
      continue;
    }
    if (!wasAnimating) pacer.restart(seconds(), director.animationInterval());
    wasAnimating = true;
    while (SDL_PollEvent(&event)) {
      if (!window.takeTesterKey(event)) input.handle(event, *view, window.pixelsPerUnit());
    }
    if (director.hasEnded() || !director.isAnimating()) continue;
    if (const Size px = window.pixelSize(); px != view->frameSize()) view->setFrameSize(px);
    const double interval = director.animationInterval();
    // The engine's clock counts the time of the frames run, as the headless one does.
    clock::setNow(clock::now() + interval);
    director.tick(static_cast<float>(interval));
    window.present(*view);
    const double wait = pacer.waitAfterFrame(seconds(), interval);
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
}

}  // namespace engine::sdl
