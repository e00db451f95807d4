/*
 * Drives the app through its harness and turns what the harness records into facts about one story
 * scene. Opening a scene sets the global switches, launches it and notes its creation time;
 * elapsed time, sounds and replace events are all counted from that moment, so a successful open
 * must come first. Nodes are found by walking a fresh JSON dump on each call, so results are
 * snapshots that do not follow later frames.
 */
#include "story_app.h"

#include <gtest/gtest.h>

#include "app/custom_var.h"
#include "engine/nodes/layer.h"
#include "engine/scene/director.h"
#include "scenes/common/scene_factory.h"
#include "scenes/common/scene_registry.h"
#include "story_pages.h"

namespace story_test {
namespace {

// Stands in for the main menu where the menu is not built: an empty layer.
class MenuStandIn : public engine::Layer {
 public:
  static engine::ScenePtr scene() { return scenes::makeScene<MenuStandIn>(); }
};

// Depth first, a node before its children, and it goes on below a match, so nested nodes of the
// same type are found too.
void collect(const nlohmann::json& node, const std::string& type,
             std::vector<nlohmann::json>& out) {
  if (node.value("type", "") == type) out.push_back(node);
  for (const auto& child : node.value("children", nlohmann::json::array())) {
    collect(child, type, out);
  }
}

}  // namespace

// Only a leading voices folder is replaced and only a final .ogg is cut, so "voice_id/1_1.ogg"
// becomes "voice_id/1_1".
std::string soundName(const std::string& file) {
  std::string name = file;
  const std::string voices = "sfx/voices_id/";
  if (name.rfind(voices, 0) == 0) name = "sfx/" + name.substr(voices.size());
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".ogg") == 0) {
    name.resize(name.size() - 4);
  }
  return name;
}

void ensureMenuScene() {
  // A menu already registered is kept, so repeated calls change nothing.
  if (!scenes::isRegistered("SceneMenu")) scenes::registerScene("SceneMenu", &MenuStandIn::scene);
}

StoryApp::StoryApp() { ensureMenuScene(); }

bool StoryApp::open(const std::string& sceneName, Switches switches) {
  // The switches are globals that outlive this object, so all three are written on every open,
  // before the launch builds the scene.
  CustomVar::autoPlay = switches.autoPlay;
  CustomVar::playVoice = switches.playVoice;
  CustomVar::showNaration = switches.showNaration;
  if (!app_.launchInto(sceneName)) return false;
  // The page was made, and its actions began to count, one frame before launchInto returned.
  created_ = host().now() - kFrame;
  return true;
}

bool StoryApp::openPage(int page, Switches switches) {
  return open(story::pageSceneName(page), switches);
}

double StoryApp::elapsed() { return host().now() - created_; }

void StoryApp::at(double secondsSinceCreation) { host().until(created_ + secondsSinceCreation); }

// Looks only at the scene's first child, so the page layer must come first there.
const story::StoryPage* StoryApp::page() const {
  engine::Scene* running = engine::Director::instance().runningScene();
  if (!running || running->children().empty()) return nullptr;
  return storyPageOf(running->children().front().get());
}

std::vector<nlohmann::json> StoryApp::lines() const {
  std::vector<nlohmann::json> labels;
  collect(app_.dump(), "Label", labels);
  return labels;
}

nlohmann::json StoryApp::voiceSwitch() const {
  std::vector<nlohmann::json> toggles;
  collect(app_.dump(), "ToggleButton", toggles);
  // Told apart by order alone: the voice switch comes first. Any count other than two gives null
  // instead of a guess.
  return toggles.size() == 2 ? toggles[0] : nlohmann::json();
}

nlohmann::json StoryApp::narationSwitch() const {
  std::vector<nlohmann::json> toggles;
  collect(app_.dump(), "ToggleButton", toggles);
  return toggles.size() == 2 ? toggles[1] : nlohmann::json();
}

nlohmann::json StoryApp::node(const std::string& name) const {
  auto found = app_.findByName(name);
  return found ? *found : nlohmann::json();
}

std::vector<double> StoryApp::plays(const std::string& sound) const {
  std::vector<double> times;
  for (const auto& e : app_.audio("play")) {
    if (soundName(e.value("file", "")) == sound) times.push_back(e.value("t", 0.0) - created_);
  }
  return times;
}

std::vector<std::string> StoryApp::soundsSince(double since) const {
  std::vector<std::string> names;
  for (const auto& e : app_.audio("play")) {
    // The small slack keeps a sound that starts exactly at since from being lost to rounding.
    if (e.value("t", 0.0) - created_ >= since - 1e-6) names.push_back(soundName(e["file"]));
  }
  return names;
}

std::vector<nlohmann::json> StoryApp::replaces() const {
  std::vector<nlohmann::json> out;
  for (auto e : app_.replaces()) {
    e["t"] = e.value("t", 0.0) - created_;
    // Drops the replaces up to the creation moment, such as one that brought this scene in,
    // leaving those the scene made itself.
    if (e.value("t", 0.0) > 1e-6) out.push_back(e);
  }
  return out;
}

}  // namespace story_test
