// The parents' options page played by nolu-sim as a tester does: its switches, and what they
// leave in the store for the next launch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "sim_script.h"
#include "test_files.h"

namespace {

std::string scriptText(const std::string& name) {
  std::ifstream in(std::string(NOLU_PARENTS_SCRIPTS) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The scripts' commands after the way to the options page, in one launch on the data folder.
std::vector<nlohmann::json> launch(const test_support::TempDir& work, const std::string& data,
                                   const std::string& then) {
  const std::string script = work.path() + then;
  test_support::writeFile(work.path(), then, scriptText("to-options.sim") + scriptText(then));
  return test_support::runSimScript(NOLU_SIM_PROGRAM, script, script + ".trace", "--data " + data);
}

const nlohmann::json* findNamed(const nlohmann::json& node, const std::string& name) {
  if (node.value("name", "") == name) return &node;
  auto children = node.find("children");
  if (children == node.end()) return nullptr;
  for (const auto& child : *children) {
    if (const nlohmann::json* found = findNamed(child, name)) return found;
  }
  return nullptr;
}

nlohmann::json last(const std::vector<nlohmann::json>& trace, const std::string& kind) {
  nlohmann::json found;
  for (const auto& e : trace) {
    if (e["ev"] == kind) found = e;
  }
  return found;
}

TEST(OptionsPage, SwitchesHoldAcrossLaunchesAndTheMenuFollowsTheMusic) {
  if (!std::filesystem::exists(std::string(NOLU_DEFAULT_ASSET_DIR) + "/gfx/OptionMusicOn.png")) {
    GTEST_SKIP() << "the asset pack is not built in this tree";
  }
  test_support::TempDir work("nolu-options");
  const std::string data = work.path() + "data";

  // The scripts' own expectations check each switch's words; a failed one fails the run.
  auto first = launch(work, data, "options-switched.sim");
  nlohmann::json menu = last(first, "dump")["tree"];
  const nlohmann::json* musicSwitch = findNamed(menu, "ButtonMusic");
  ASSERT_NE(musicSwitch, nullptr);
  EXPECT_EQ((*musicSwitch)["state"], 1) << "the menu's switch shows the music off";

  nlohmann::json entries = last(first, "settings")["entries"];
  ASSERT_TRUE(entries.contains("MUSIC"));
  EXPECT_EQ(entries["MUSIC"]["value"], false);
  for (const auto& [name, entry] : entries.items()) {
    EXPECT_EQ(name.find("relaxed"), std::string::npos) << "scrambled names only";
    if (name != "MUSIC" && name != "EFFECT") {
      EXPECT_EQ(name.find_first_not_of("-0123456789O"), std::string::npos) << name;
    }
  }

  auto second = launch(work, data, "options-kept.sim");
  std::vector<std::string> scenes;
  std::vector<std::string> reported;
  for (const auto& e : second) {
    if (e["ev"] == "replace") scenes.push_back(e["to"]);
    if (e["ev"] == "java") {
      reported.push_back(e["method"].get<std::string>() + " " + e["args"].dump());
    }
    EXPECT_NE(e["ev"], "url") << "nothing leaves the device from the options page";
  }
  const std::vector<std::string> expected{"SceneSplash",  "SceneMenu",    "ScenePersetujuan",
                                          "SceneSetting", "SceneOptions", "SceneSetting"};
  EXPECT_EQ(scenes, expected);
  // The analytics hear of the screens they always heard of, and of no parents' page.
  const std::vector<std::string> screens{
      R"(logScreen ["SceneMenu"])", R"(logScreen ["ScenePersetujuan"])",
      R"(logScreen ["SceneSetting"])", R"(logScreen ["SceneSetting"])"};
  EXPECT_EQ(reported, screens);
}

}  // namespace
