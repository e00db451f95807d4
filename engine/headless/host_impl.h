// The host's state, shared by its source files.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/trace.h"
#include "engine/headless/host.h"

namespace engine::headless {

class HeadlessAudio;

struct Host::Impl {
  Options options;
  int64_t frame = 0;
  std::vector<nlohmann::json> events;
  std::function<void(const nlohmann::json&)> listener;
  trace::Sink previousSink;
  HeadlessAudio* audio = nullptr;  // owned by the audio player
  bool touchDown = false;
  Vec2 lastTouch;  // where the touch that is down was last delivered

  double now() const { return static_cast<double>(frame) / kFramesPerSecond; }
  // Stamps the event with the virtual time, keeps it and hands it to the listener.
  void keep(nlohmann::json event);
  // The design point as the dispatcher would get it from a device's touch; false (with a log
  // line) when no view exists or the point is off the screen.
  bool throughScreen(Vec2 design, Vec2& delivered) const;
};

}  // namespace engine::headless
