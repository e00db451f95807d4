// Continue where you stopped: the last page opened is kept (scrambled) across launches, and the
// page chooser opens on it with a ribbon; nothing else in the chooser changes.
#include <gtest/gtest.h>

#include "reader_runs.h"
#include "test_files.h"

namespace readers_test {
namespace {

// The page chooser's nodes as "name file x y", leaving out what follows the selected page: the
// glows' places and the previews' pulse.
std::vector<std::string> chooserLayout(const nlohmann::json& tree) {
  std::vector<std::string> out;
  auto chooser = findNode(tree, "PageChooser");
  if (!chooser) return out;
  for (const auto& node : (*chooser)["children"]) {
    const std::string name = node.value("name", "");
    std::string line = name + " " + node.value("file", "");
    if (name.rfind("GlowPreviewScene", 0) != 0) {
      line += " " + node["pos"].dump() + " children " + std::to_string(node["children"].size());
    }
    out.push_back(line);
  }
  return out;
}

TEST(ContinueReading, TheLastPageOpenedIsKeptAcrossLaunchesAndMarkedInTheChooser) {
  if (!packBuilt()) GTEST_SKIP() << "the asset pack is not built in this tree";
  test_support::TempDir data("nolu-readers-data");
  const std::string options = "--data " + data.path();

  const auto first = play("continue-first-launch.sim", options);
  const nlohmann::json before = dumpTree(first);
  EXPECT_FALSE(findNode(before, "PitaHalamanTerakhir")) << "no ribbon before any page is opened";
  const auto settings = eventsOf(first, "settings");
  ASSERT_EQ(settings.size(), 1u);
  bool keptScrambled = false;
  for (const auto& [name, entry] : settings[0]["entries"].items()) {
    EXPECT_EQ(name.find("lastPage"), std::string::npos) << "the entry's name is scrambled";
    const std::string value = entry.value("value", nlohmann::json("")).dump();
    keptScrambled |= name.find_first_not_of("-0123456789O") == std::string::npos &&
                     value.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") !=
                         std::string::npos;
  }
  EXPECT_TRUE(keptScrambled);

  const auto next = play("continue-next-launch.sim", options);
  const nlohmann::json after = dumpTree(next);
  auto preview = findNode(after, "PreviewScene5");
  ASSERT_TRUE(preview);
  ASSERT_EQ((*preview)["children"].size(), 1u) << "the ribbon hangs from page 5's preview";
  EXPECT_EQ((*preview)["children"][0]["file"], "gfx/PitaHalamanTerakhir.png");

  // Everything else in the chooser stands as it did.
  std::vector<std::string> layoutBefore = chooserLayout(before), layoutAfter = chooserLayout(after);
  ASSERT_EQ(layoutBefore.size(), layoutAfter.size());
  for (size_t i = 0; i < layoutBefore.size(); ++i) {
    if (layoutAfter[i].rfind("PreviewScene5 ", 0) == 0) continue;
    EXPECT_EQ(layoutBefore[i], layoutAfter[i]);
  }
  const auto replaces = eventsOf(next, "replace");
  ASSERT_FALSE(replaces.empty());
  EXPECT_EQ(replaces.back()["to"], "SceneRead05") << "read by myself goes on from page 5";
}

}  // namespace
}  // namespace readers_test
