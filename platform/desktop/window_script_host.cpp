/*
 * Lets a script drive the desktop window and keeps what happens as JSON. Engine events arrive
 * through the trace sink that the constructor installs and the script's own through record(), so
 * both end up in one stream and one list. Frame counts come from the backend's loop, and the scene
 * state from the director.
 */
#include "platform/desktop/window_script_host.h"

#include <cmath>
#include <ostream>

#include "engine/base/clock.h"
#include "engine/io/settings_store.h"
#include "engine/scene/director.h"
#include "tools/sim/trace_line.h"

namespace desktop {

WindowScriptHost::WindowScriptHost(engine::sdl::Backend& backend, std::ostream& trace)
    : backend_(backend), trace_(trace) {
  // A sink that was there before (a session recorder) still sees the engine's events.
  previousSink_ = engine::trace::setSink([this](nlohmann::json event) {
    if (previousSink_) previousSink_(event);
    record(std::move(event));
  });
}

// The installed sink captures this object, so the earlier sink goes back before the members are
// destroyed.
WindowScriptHost::~WindowScriptHost() { engine::trace::setSink(previousSink_); }

int64_t WindowScriptHost::frames() const {
  const engine::sdl::FrameLoop* loop = backend_.existingFrameLoop();
  // Counts 0 while no frame loop exists yet.
  return loop ? loop->steps() : 0;
}

void WindowScriptHost::advanceFrames(int64_t frames) {
  // runUntil takes a total, not a distance: after 100 steps, a request for 30 runs until 130.
  if (engine::sdl::FrameLoop* loop = backend_.frameLoop()) loop->runUntil(loop->steps() + frames);
}

bool WindowScriptHost::ended() const { return engine::Director::instance().hasEnded(); }

void WindowScriptHost::record(nlohmann::json event) {
  // Rounds the time to milliseconds: 1.23456 becomes 1.235.
  event["t"] = std::round(engine::clock::now() * 1000) / 1000;
  trace_ << sim::traceLine(event) << '\n';
  // The move comes last because the trace line above still reads the event.
  events_.push_back(std::move(event));
}

nlohmann::json WindowScriptHost::dump() const {
  engine::Director& director = engine::Director::instance();
  // During a transition the incoming scene is the one described.
  engine::Scene* scene =
      director.isInTransition() ? director.transition()->inScene() : director.runningScene();
  return scene != nullptr ? scene->dump() : nlohmann::json();
}

nlohmann::json WindowScriptHost::settings() const {
  return engine::SettingsStore::instance().entries();
}

}  // namespace desktop
