/*
 * Drives the director from the wall clock: runUntil() repeats turn(), which asks the pacer for the
 * due steps, handles waiting events, ticks the director, presents the view and logs the frame. A
 * turn can also end early, after only waiting for an event or sleeping, so runUntil() counts steps
 * rather than turns. The pacer is told of the steps after the ticks, so those cut off by the limit
 * stay due for the next call.
 */
#include "engine/sdl/frame_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/nodes/class_name.h"
#include "engine/scene/director.h"
#include "engine/sdl/back_button.h"

namespace engine::sdl {

namespace {

// While stopped, how long to wait for an event before looking again (milliseconds).
constexpr int kStoppedPollMs = 250;

double seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

// What the frame shows: the running scene, or the one a transition brings in.
std::string sceneOnScreen(const Director& director) {
  const Scene* scene =
      director.isInTransition() ? director.transition()->inScene() : director.runningScene();
  return scene ? sceneLabel(*scene) : std::string();
}

}  // namespace

FrameLoop::FrameLoop(Window& window)
    : window_(window), pacer_(Director::instance().animationInterval(), kMaxStepsPerFrame) {
  input_.setFullscreenKey([this] {
    const bool on = window_.toggleFullscreen();
    if (fullscreenChanged_) fullscreenChanged_(on);
  });
}

PointerMapping FrameLoop::pointerMapping(const View& view) const {
  const SDL_Rect area = window_.bookArea(view.designResolutionSize());
  return PointerMapping{window_.pixelsPerUnit(),
                        Vec2(static_cast<float>(area.x), static_cast<float>(area.y)),
                        Size(static_cast<float>(area.w), static_cast<float>(area.h)),
                        backButtonFor(Director::instance(), view.scale())};
}

void FrameLoop::runUntil(int64_t step) {
  Director& director = Director::instance();
  while (steps_ < step && !director.hasEnded()) {
    if (!turn(step)) return;
  }
}

bool FrameLoop::turn(int64_t limit) {
  Director& director = Director::instance();
  View* view = director.view();
  if (!view) {
    log("window: the application made no view; nothing to show");
    return false;
  }
  if (chores_) chores_();
  SDL_Event event;
  if (!director.isAnimating()) {
    if (SDL_WaitEventTimeout(&event, kStoppedPollMs) && !window_.takeTesterKey(event)) {
      input_.handle(event, *view, pointerMapping(*view));
    }
    wasAnimating_ = false;
    return true;
  }
  const double interval = director.animationInterval();
  pacer_.setInterval(interval);
  // After a stop, the due time lies in the past. Starting afresh makes one step due now, where the
  // stopped time would otherwise count as late steps.
  if (!wasAnimating_) pacer_.restart(seconds());
  wasAnimating_ = true;
  const double start = seconds();
  const FramePacer::Due due = pacer_.due(start);
  if (due.steps == 0) {
    const double wait = pacer_.untilNext(start);
    // With 12.7 ms left this sleeps 12, so rounding does not make the step late; with 0.7 ms left
    // it sleeps 1, since a delay of 0 would keep the loop spinning.
    SDL_Delay(static_cast<Uint32>(std::max(1.0, std::floor(wait * 1000))));
    return true;
  }
  while (SDL_PollEvent(&event)) {
    if (!window_.takeTesterKey(event)) input_.handle(event, *view, pointerMapping(*view));
  }
  // An event just handled may have ended or stopped the director, and then nothing may tick or
  // draw.
  if (director.hasEnded() || !director.isAnimating()) return true;
  if (const Size px = pointerMapping(*view).size; px != view->frameSize()) view->setFrameSize(px);
  // runUntil() has checked that the limit is above steps_, so at least one step remains.
  const int steps = static_cast<int>(std::min<int64_t>(due.steps, limit - steps_));
  for (int i = 0; i < steps && !director.hasEnded(); ++i) {
    // The engine's clock counts the time of the steps run, as the headless one does.
    clock::setNow(clock::now() + interval);
    director.tick(static_cast<float>(interval));
    ++steps_;
  }
  pacer_.took(steps);
  const bool shown = window_.present(*view);
  if (const Scene* running = director.runningScene(); running && running != lastRunning_) {
    lastRunning_ = running;
    if (onSwitch_) onSwitch_();
  }
  // A frame held back is not shown: its intervals count with the next one shown.
  notShown_ += steps - 1 + due.dropped;
  // With 3 steps run and 2 dropped, 2 + 2 = 4 intervals were added above. A frame held back adds
  // itself, making 5, and they wait for the next frame shown.
  if (!shown) {
    ++notShown_;
  } else {
    if (log_)
      log_->write(clock::now(), (seconds() - start) * 1000, sceneOnScreen(director), notShown_);
    notShown_ = 0;
  }
  return true;
}

}  // namespace engine::sdl
