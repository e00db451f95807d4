// One game scene running on the headless backend over the test asset folder, with the queries
// the game tests share. Times are in seconds since the scene started running.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app_harness.h"
#include "engine/base/geometry.h"

namespace games_test {

inline constexpr double kFrame = 1.0 / 60;

class GameApp {
 public:
  // assetsDir: the test asset folder when empty.
  explicit GameApp(int64_t epoch = 0, const std::string& assetsDir = "");

  // Runs a new scene of the class at once; with relaxedPlay, that option is stored on first
  // (otherwise it is left unset, as on a new device).
  void open(const std::string& className, bool relaxedPlay = false);

  test_support::AppHarness& harness() { return harness_; }
  engine::headless::Host& host() { return *host_; }

  // --- time since opening ---
  double now() const;
  void at(double seconds);
  void wait(double seconds);

  // --- input, in design points ---
  void tap(engine::Vec2 p);
  // Down at from, moving in a straight line to `to`, up there.
  void drag(engine::Vec2 from, engine::Vec2 to);
  void back();

  // --- the running scene ---
  std::string scene() const { return harness_.runningScene(); }
  // Direct children of the scene's layer.
  std::vector<nlohmann::json> layerChildren() const;
  // The layer's child with the tag, or null.
  nlohmann::json child(int tag) const;
  // The first node showing the picture (gfx/ path), or null.
  nlohmann::json picture(const std::string& file) const;
  // The text of the label inside the panel picture.
  std::string labelIn(const std::string& panelFile) const;

  // --- the trace, times since opening ---
  // Starts of the sound, named without folder or extension ("touch").
  std::vector<double> plays(const std::string& sound) const;
  // Replaces of the running scene after the opening: {to, transition, duration, t}.
  std::vector<nlohmann::json> replaces() const;

 private:
  test_support::AppHarness harness_;
  engine::headless::Host* host_;
  double opened_ = 0;
};

engine::Vec2 positionOf(const nlohmann::json& node);
engine::Vec2 scaleOf(const nlohmann::json& node);

}  // namespace games_test
