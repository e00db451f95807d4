/*
 * Runs the whole application on a headless host and answers a test's questions from the host's
 * scene dump and event trace. The constructor settles the data directory, resets the app's state
 * and builds the host; a launch comes next, and then input and time go through the host. Node
 * queries take a new dump on each call and search it recursively, while trace queries filter the
 * recorded events, so both return copies that do not follow later changes.
 */
#include "app_harness.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "app_state.h"
#include "engine/base/random.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"
#include "scenes/common/scene_registry.h"
#include "services/audio/quelto_audio.h"
#include "tools/sim/start_event.h"

namespace test_support {

namespace {

std::string freshDataDir() {
  // mkdtemp overwrites the six X's in place with a unique ending and creates the directory, so it
  // needs the string's own writable buffer.
  std::string pattern = (std::filesystem::temp_directory_path() / "nolu-app-data-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a data directory");
  return pattern + "/";
}

void collect(const nlohmann::json& node, const std::string& field, const std::string& value,
             std::vector<nlohmann::json>& out) {
  auto it = node.find(field);
  // The type is checked first because get would throw on a field that is not a string. A matching
  // node's children are still searched, so nested matches follow their parent.
  if (it != node.end() && it->is_string() && it->get<std::string>() == value) out.push_back(node);
  auto children = node.find("children");
  if (children == node.end()) return;
  for (const auto& child : *children) collect(child, field, value, out);
}

std::optional<nlohmann::json> first(std::vector<nlohmann::json> nodes) {
  if (nodes.empty()) return std::nullopt;
  return nodes.front();
}

}  // namespace

AppHarness::AppHarness(AppOptions options) : options_(std::move(options)) {
  // Only a directory made here is marked as owned; one given by the caller outlives the harness,
  // so a second harness can be started on the same data.
  if (options_.dataDir.empty()) {
    options_.dataDir = freshDataDir();
    ownsDataDir_ = true;
  }
  resetAppState();
  engine::headless::Options hostOptions;
  hostOptions.assets = {options_.assetsDir};
  hostOptions.dataDir = options_.dataDir;
  hostOptions.screen = options_.screen;
  hostOptions.epoch = options_.epoch;
  hostOptions.seed = options_.seed;
  host_ = std::make_unique<engine::headless::Host>(hostOptions);
}

AppHarness::~AppHarness() {
  // The host is destroyed by hand because members otherwise go only after this body, when the
  // state has been reset and the directory removed.
  host_.reset();
  resetAppState();
  if (ownsDataDir_) {
    // With an error code a failed removal is ignored; the throwing form could end the program from
    // inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(options_.dataDir, ignored);
  }
}

bool AppHarness::launch() {
  if (!host_->launch([] { engine_app_init(); })) return false;
  host_->record(sim::startEvent(options_.screen));
  return true;
}

bool AppHarness::launchInto(const std::string& className, std::optional<uint64_t> seed,
                            const std::function<void()>& beforeScene) {
  // An unknown class is turned down before the launch, so nothing has been started then.
  if (!scenes::isRegistered(className) || !launch()) return false;
  if (beforeScene) beforeScene();
  // The splash's sounds must not play on in the chosen scene.
  QueltoAudio::stopAllEffects();
  // Clearing comes after the launch, beforeScene and the stopped sounds, which drops their events
  // too, and before replaceScene, whose event has to stay in the trace.
  host_->clearEvents();
  // Seeding right before the scene is made keeps earlier draws, in the start-up or beforeScene,
  // from shifting its random choices.
  if (seed) engine::random::seed(*seed);
  engine::ScenePtr scene = scenes::create(className);
  if (!scene) return false;
  engine::Director::instance().replaceScene(scene);
  // One frame runs before the name is checked, so the caller gets a scene that is already a frame
  // old.
  host_->advanceFrames(1);
  return runningScene() == className;
}

nlohmann::json AppHarness::dump() const { return host_->dump(); }

std::string AppHarness::runningScene() const {
  // The dump is kept in a local because the iterator below points into it.
  nlohmann::json tree = dump();
  auto children = tree.find("children");
  if (children == tree.end() || children->empty()) return "";
  return children->front().value("name", "");
}

std::vector<nlohmann::json> AppHarness::findNodes(const std::string& field,
                                                  const std::string& value) const {
  std::vector<nlohmann::json> out;
  collect(dump(), field, value, out);
  return out;
}

std::vector<nlohmann::json> AppHarness::findOutgoingNodes(const std::string& field,
                                                          const std::string& value) const {
  std::vector<nlohmann::json> out;
  // Without a transition, or without an outgoing scene in it, the result stays empty.
  const engine::TransitionScene* transition = engine::Director::instance().transition();
  if (transition && transition->outScene())
    collect(transition->outScene()->dump(), field, value, out);
  return out;
}

std::optional<nlohmann::json> AppHarness::findByFile(const std::string& file) const {
  return first(findNodes("file", file));
}

std::optional<nlohmann::json> AppHarness::findByName(const std::string& name) const {
  return first(findNodes("name", name));
}

std::optional<nlohmann::json> AppHarness::findByType(const std::string& type) const {
  return first(findNodes("type", type));
}

std::vector<nlohmann::json> AppHarness::events(const std::string& kind) const {
  std::vector<nlohmann::json> out;
  for (const auto& event : host_->events()) {
    if (event.value("ev", "") == kind) out.push_back(event);
  }
  return out;
}

std::vector<nlohmann::json> AppHarness::audio(const std::string& op,
                                              const std::string& file) const {
  std::vector<nlohmann::json> out;
  // Events keep the order of the trace, so the last entry is the latest. An empty file name lets
  // all files through.
  for (const auto& event : events("audio")) {
    if (event.value("op", "") != op) continue;
    if (!file.empty() && event.value("file", "") != file) continue;
    out.push_back(event);
  }
  return out;
}

std::vector<double> AppHarness::audioPlays(const std::string& file) const {
  std::vector<double> times;
  for (const auto& event : audio("play", file)) times.push_back(event.value("t", 0.0));
  return times;
}

std::vector<nlohmann::json> AppHarness::replaces() const { return events("replace"); }

std::vector<std::string> AppHarness::logLines() const {
  std::vector<std::string> lines;
  for (const auto& event : events("log")) lines.push_back(event.value("text", ""));
  return lines;
}

bool AppHarness::logged(const std::string& text) const {
  for (const auto& line : logLines()) {
    // Part of a line is enough, so a test can leave out whatever else the message says.
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace test_support
