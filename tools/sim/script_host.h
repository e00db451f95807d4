// What a script drives: the application on the headless backend (nolu-sim) or in the real
// desktop window (nolu --script). Frames are 1/60 s apart in both; input given between frames
// is dispatched before the actions and timers of the next frame.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/events.h"

namespace sim {

constexpr int kFramesPerSecond = 60;

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  // Frames run since launch.
  virtual int64_t frames() const = 0;
  // Runs that many more frames (fewer if the application ends first).
  virtual void advanceFrames(int64_t frames) = 0;
  virtual bool ended() const = 0;

  // Input, in design points.
  virtual void tap(engine::Vec2 p) = 0;
  virtual void down(engine::Vec2 p) = 0;
  virtual void move(engine::Vec2 p) = 0;
  virtual void up(engine::Vec2 p) = 0;
  virtual void key(engine::KeyCode k) = 0;
  virtual void press(engine::KeyCode k) = 0;
  virtual void release(engine::KeyCode k) = 0;
  virtual void background() = 0;
  virtual void foreground() = 0;
  virtual void webStart(const std::string& url) = 0;
  virtual void webFinish(const std::string& url) = 0;
  virtual void webFail(const std::string& url) = 0;

  // The trace: every event with "t" and "ev", in the order they happened since the last clear.
  virtual void record(nlohmann::json event) = 0;
  virtual const std::vector<nlohmann::json>& events() const = 0;
  virtual void clearEvents() = 0;
  // The running scene's node tree, and the settings store's entries.
  virtual nlohmann::json dump() const = 0;
  virtual nlohmann::json settings() const = 0;
};

}  // namespace sim
