// A small application for the simulator's tests, started the way the book is: its start-up hook
// creates the delegate, whose launch sets the resolution as the book does and runs the scene the
// test chose. ProbeLayer reports what reaches it as "probe" trace events.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/nodes/layer.h"

namespace simtest {

using SceneFactory = std::function<engine::ScenePtr()>;

// The scene the next launch runs (an empty scene by default).
void setTestScene(SceneFactory factory);
// The start-up hook: creates the test delegate, replacing an earlier one.
void startTestApp();
// Destroys the test delegate, so that no application exists.
void stopTestApp();

// Emits {"ev": "probe", "what": what, ...fields}.
void probe(const std::string& what, nlohmann::json fields = nlohmann::json::object());

// Claims every touch and reports each phase ("began", "moved", "ended", "cancelled" with "at"
// [x, y]) and each key ("pressed", "released" with "key"); reports "frame" every frame.
class ProbeLayer : public engine::Layer {
 public:
  static std::shared_ptr<ProbeLayer> create();
  bool init() override;
};

// A scene holding one ProbeLayer.
engine::ScenePtr probeScene();

}  // namespace simtest
