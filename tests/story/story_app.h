// A story page on the headless backend: opens one page with the three story switches, and reads
// the page's state, its nodes and its sounds with times counted from the page's creation.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_harness.h"
#include "scenes/story/page/story_page.h"

namespace story_test {

struct Switches {
  bool autoPlay = false;
  bool playVoice = true;
  bool showNaration = true;
};

class StoryApp {
 public:
  StoryApp();

  // Sets the switches, then runs the scene (a page or the end scene) in place of the splash.
  bool open(const std::string& sceneName, Switches switches);
  bool openPage(int page, Switches switches);

  test_support::AppHarness& app() { return app_; }
  const test_support::AppHarness& app() const { return app_; }
  engine::headless::Host& host() { return app_.host(); }

  // Seconds since the scene was created.
  double elapsed();
  void at(double secondsSinceCreation);
  double created() const { return created_; }

  // The running page's template; null when no story page runs.
  const story::StoryPage* page() const;

  // The narration lines (type Label, in drawing order) and the two switches, from the dump.
  std::vector<nlohmann::json> lines() const;
  nlohmann::json voiceSwitch() const;
  nlohmann::json narationSwitch() const;
  // A node of the running scene by name, e.g. a part "RajaKepala.png".
  nlohmann::json node(const std::string& name) const;

  // Start times, since creation, of the sound named as the scenes name it ("voice_id/1_1",
  // "sfx/07Backsound"), wherever the audio service found its file.
  std::vector<double> plays(const std::string& sound) const;
  // Every effect and music started from `since` on, as sound names, in order.
  std::vector<std::string> soundsSince(double since) const;
  // The "replace" events since creation, with "t" counted from creation.
  std::vector<nlohmann::json> replaces() const;

 private:
  test_support::AppHarness app_;
  double created_ = 0;
};

// The sound name of a played file: "sfx/voices_id/06Bayuseta.ogg" is "sfx/06Bayuseta".
std::string soundName(const std::string& file);

// Makes sure a menu scene exists to go home to, even in a tree built without the menu.
void ensureMenuScene();

constexpr double kFrame = 1.0 / 60;

}  // namespace story_test
