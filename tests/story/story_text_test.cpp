// The narration lines and the moral come from the asset pack; without them the pages show empty
// lines and say so once in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "story_app.h"
#include "test_files.h"

namespace story_test {
namespace {

// Parses with exceptions off: a missing or malformed file gives a discarded value, which is not an
// object, so the caller's is_object check fails instead of an exception ending the test.
nlohmann::json packNarration(const std::string& assetsDir) {
  std::ifstream in(assetsDir + "/content/narration.json");
  std::stringstream bytes;
  bytes << in.rdbuf();
  return nlohmann::json::parse(bytes.str(), nullptr, false);
}

TEST(StoryText, ThePagesShowTheirLinesFromThePack) {
  StoryApp s;
  nlohmann::json narration = packNarration(s.app().assetsDir());
  ASSERT_TRUE(narration.is_object());
  for (int page : {1, 6, 12}) {
    ASSERT_TRUE(s.openPage(page, {.playVoice = false}));
    auto lines = s.lines();
    ASSERT_EQ(lines.size(), 4u);
    // The pack's keys are strings counted from 1 while lines counts from 0, so key "4" is compared
    // with lines[3].
    for (int line = 1; line <= 4; ++line) {
      EXPECT_EQ(lines[line - 1]["text"],
                narration[std::to_string(page)][std::to_string(line)].get<std::string>());
    }
  }
}

TEST(StoryText, TheEndSceneShowsTheMoralInTwoLines) {
  StoryApp s;
  ASSERT_TRUE(s.open("SceneTamat", {}));
  auto labels = s.app().findNodes("type", "Label");
  ASSERT_EQ(labels.size(), 2u);
  std::string moral = labels[1]["text"];
  // One newline makes two lines. A newline at the very end would also count as one but leave the
  // second line empty, hence the check of the last character.
  EXPECT_EQ(std::count(moral.begin(), moral.end(), '\n'), 1) << moral;
  EXPECT_NE(moral.back(), '\n');
}

struct BrokenText {
  const char* narration;  // null: no file
  const char* moral = nullptr;
};

class StoryTextMissing : public testing::TestWithParam<BrokenText> {};

TEST_P(StoryTextMissing, LeavesTheLinesEmptyWithOneLogLine) {
  test_support::TempDir pack;
  // A null parameter writes nothing. The files must be in place before the harness is built on
  // this directory and launched.
  if (GetParam().narration) {
    ASSERT_TRUE(
        test_support::writeFile(pack.path(), "content/narration.json", GetParam().narration));
  }
  if (GetParam().moral) {
    ASSERT_TRUE(test_support::writeFile(pack.path(), "content/moral.txt", GetParam().moral));
  }
  ensureMenuScene();
  test_support::AppOptions options;
  options.assetsDir = pack.path();
  test_support::AppHarness app(options);
  ASSERT_TRUE(app.launchInto("SceneRead02"));
  for (const auto& line : app.findNodes("type", "Label")) EXPECT_EQ(line["text"], "");
  int said = 0;
  for (const std::string& line : app.logLines()) {
    // The bool adds 0 or 1, so said counts the log lines that name the page; a message for each
    // empty line would push it past 1.
    said += line.find("narration of page 2") != std::string::npos;
  }
  EXPECT_EQ(said, 1);
}

// Three packs: no file at all, JSON cut off before its closing brackets, and valid JSON that has
// page 1 but not page 2, the one opened.
INSTANTIATE_TEST_SUITE_P(NoFileOrNotJson, StoryTextMissing,
                         testing::Values(BrokenText{nullptr, nullptr},
                                         BrokenText{"{\"2\": [\"not\", \"lines\"", nullptr},
                                         BrokenText{"{\"1\": {\"1\": \"only page 1\"}}", nullptr}));

TEST(StoryText, WithoutTheMoralTheEndSceneSaysSo) {
  test_support::TempDir pack;
  ensureMenuScene();
  test_support::AppOptions options;
  options.assetsDir = pack.path();
  test_support::AppHarness app(options);
  ASSERT_TRUE(app.launchInto("SceneTamat"));
  EXPECT_TRUE(app.logged("moral: content/moral.txt is missing"));
  auto labels = app.findNodes("type", "Label");
  // The heading's label is there even without a moral, so the moral keeps index 1.
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[1]["text"], "");
}

}  // namespace
}  // namespace story_test
