// The tester's scripts in scripts/: each plays its game in nolu-sim, from launch through the menu
// to the result scene, on the build's asset pack.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sim_script.h"
#include "test_files.h"

namespace games_test {
namespace {

// One script and what its run has to end with. In the rows below exactly one of score and verdict
// is filled in, according to the kind of result.
struct Script {
  const char* file;
  const char* game;
  // The result scene's score label, or "" for a result shown by its verdict picture.
  const char* score;
  // Verdict-kind results: the picture grown for the stars earned.
  const char* verdict;
};

// Lists a node before its children, so out[0] is the root and out[1] its first child; the scene
// name check relies on this.
void collect(const nlohmann::json& node, std::vector<nlohmann::json>& out) {
  out.push_back(node);
  for (const auto& child : node.value("children", nlohmann::json::array())) collect(child, out);
}

class GameScript : public ::testing::TestWithParam<Script> {};

TEST_P(GameScript, PlaysItsGameToTheResultScene) {
  // One picture stands for the whole pack: without it the test is skipped, not failed.
  if (!std::filesystem::exists(std::string(NOLU_DEFAULT_ASSET_DIR) + "/gfx/BackgroundNotif.jpg")) {
    GTEST_SKIP() << "the asset pack is not built in this tree";
  }
  const Script& script = GetParam();
  test_support::TempDir dir("nolu-game-script");
  auto trace = test_support::runSimScript(
      NOLU_SIM_PROGRAM, std::string(NOLU_GAME_SCRIPTS) + "/" + script.file, dir.path() + "trace");

  std::vector<std::string> scenes;
  nlohmann::json lastDump;
  for (const auto& event : trace) {
    if (event["ev"] == "replace") scenes.push_back(event["to"]);
    // Each dump replaces the one before, so the checks below see the last tree the script dumped.
    if (event["ev"] == "dump") lastDump = event["tree"];
    if (event["ev"] == "log") {
      std::string text = event["text"];
      // A log line with either word fails the test, but the loop goes on, so further such lines
      // are reported as well.
      EXPECT_EQ(text.find("HILANG"), std::string::npos) << text;
      EXPECT_EQ(text.find("SALAH"), std::string::npos) << text;
    }
  }
  // Compared as a whole: an extra, missing or reordered scene change fails.
  const std::vector<std::string> expected{"SceneSplash", "SceneMenu", script.game, "SceneResult"};
  EXPECT_EQ(scenes, expected);

  std::vector<nlohmann::json> nodes;
  collect(lastDump, nodes);
  // Stops here if there is no second node, since nodes[1] is read next.
  ASSERT_FALSE(nodes.size() < 2);
  EXPECT_EQ(nodes[1]["name"], "SceneResult");
  for (const auto& node : nodes) {
    if (node["type"] == "Label") {
      // True when the expected score is not empty: labels have to be hidden on a verdict result.
      EXPECT_EQ(node["visible"], *script.score != 0);
      if (*script.score) {
        EXPECT_EQ(node["text"], script.score);
      }
    }
    std::string file = node.value("file", "");
    if (file.find("ResultsHasil") != std::string::npos) {
      float scale = node["scale"][0];
      // Only the expected verdict may have grown above scale 0. For a score result the verdict is
      // empty and matches no file, so all of these pictures have to stay at 0.
      EXPECT_EQ(scale > 0, file == script.verdict) << file;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tester, GameScript,
                         ::testing::Values(Script{"differences.sim", "SceneGame01", "250", ""},
                                           Script{"jigsaw.sim", "SceneGame02", "",
                                                  "gfx/ResultsHasil5.png"},
                                           Script{"eggs.sim", "SceneGame03", "270", ""},
                                           Script{"memory.sim", "SceneGame04", "240", ""}),
                         [](const auto& info) { return std::string(info.param.game); });

}  // namespace
}  // namespace games_test
