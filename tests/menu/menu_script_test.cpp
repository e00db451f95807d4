// The tester's script in scripts/ that walks from launch into page 3, played by nolu-sim.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sim_script.h"
#include "test_files.h"

namespace {

TEST(MenuScript, LaunchToPageThreeReadByMyself) {
  // One picture stands for the whole asset pack. Without the pack the walk can't be played, so the
  // test is skipped and not failed.
  if (!std::filesystem::exists(std::string(NOLU_DEFAULT_ASSET_DIR) + "/gfx/BackgroundMenu.jpg")) {
    GTEST_SKIP() << "the asset pack is not built in this tree";
  }
  test_support::TempDir dir("nolu-menu-script");
  auto trace = test_support::runSimScript(
      NOLU_SIM_PROGRAM, std::string(NOLU_MENU_SCRIPTS) + "/to-page3-read-by-myself.sim",
      dir.path() + "trace");
  struct Replace {
    std::string to, transition;
    double t, duration;
  };
  std::vector<Replace> replaces;
  // -1 stays if the page never runs, and then fails the time check below.
  double page3Running = -1;
  nlohmann::json tree;
  for (const auto& e : trace) {
    if (e["ev"] == "replace") {
      replaces.push_back({e["to"], e["transition"], e["t"], e["duration"]});
    }
    if (e["ev"] == "running" && e["name"] == "SceneRead03") page3Running = e["t"];
    // A later dump replaces an earlier one, so the tree checked is the last in the trace.
    if (e["ev"] == "dump") tree = e["tree"];
  }
  // Must hold before the entries are indexed, since reading past the end of the vector is
  // undefined.
  ASSERT_EQ(replaces.size(), 3u);
  EXPECT_EQ(replaces[0].to, "SceneSplash");
  EXPECT_EQ(replaces[1].to, "SceneMenu");
  EXPECT_EQ(replaces[1].transition, "fade");
  EXPECT_NEAR(replaces[1].t, 10.0, 1e-3);
  EXPECT_EQ(replaces[2].to, "SceneRead03");
  EXPECT_EQ(replaces[2].transition, "fade");
  EXPECT_NEAR(replaces[2].duration, 1.0, 1e-6);
  EXPECT_NEAR(replaces[2].t, 12.5 + 0.5, 1e-3) << "half a second after the release";
  // The change is asked for at 13.0 s and its fade lasts 1.0 s, so the page is the running scene
  // at 14.0.
  EXPECT_NEAR(page3Running, 14.0, 1e-3);

  // Read by myself shows the narration panel.
  ASSERT_TRUE(tree.contains("children"));
  bool panelShown = false;
  for (const auto& node : tree["children"][0]["children"]) {
    // 704 is the panel's height when shown. A panel that is absent or elsewhere leaves the flag
    // false.
    if (node.value("file", "") == "gfx/PanelStory.png") panelShown = node["pos"][1] == 704;
  }
  EXPECT_TRUE(panelShown);
}

}  // namespace
