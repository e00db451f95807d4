// The host's state, shared by its source files.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/trace.h"
#include "engine/headless/host.h"
#include "engine/headless/verdicts_ahead.h"
#include "engine/input/scripted_input.h"

namespace engine {
class Scene;
}

namespace engine::headless {

class HeadlessAudio;

struct Host::Impl {
  Options options;
  int64_t frame = 0;
  std::vector<nlohmann::json> events;
  std::function<void(const nlohmann::json&)> listener;
  trace::Sink previousSink;
  HeadlessAudio* audio = nullptr;  // owned by the audio player
  const Scene* lastRunning = nullptr;
  ScriptedInput input;
  std::unique_ptr<VerdictsAhead> verdicts;

  double now() const { return static_cast<double>(frame) / kFramesPerSecond; }
  // Stamps the event with the virtual time, keeps it and hands it to the listener.
  void keep(nlohmann::json event);
};

}  // namespace engine::headless
