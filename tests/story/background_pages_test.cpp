// The content manifest says which pages each background sound serves, so that the loudness check
// holds every page's narration above the right one: it must agree with the pages themselves.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "catalogue_table.h"

namespace story_test {
namespace {

TEST(BackgroundSounds, TheManifestNamesThePagesEachServes) {
  std::ifstream in(std::string(NOLU_CONTENT_DIR) + "/manifest.json");
  const auto manifest = nlohmann::json::parse(in);
  std::map<std::string, std::set<int>> listed;
  for (const auto& entry : manifest["files"])
    if (entry.contains("pages")) listed[entry["sound"]] = entry["pages"].get<std::set<int>>();
  std::map<std::string, std::set<int>> played;
  for (const auto& page : expectedPages()) played[page.backgroundSound].insert(page.number);
  EXPECT_EQ(listed, played);
}

}  // namespace
}  // namespace story_test
