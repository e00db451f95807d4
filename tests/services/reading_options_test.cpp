// The reader's options in the scrambled store: defaults, round trips, damaged values, and the
// story language applied at the next launch.
#include "services/userdata/reading_options.h"

#include <vector>

#include "app/global_var.h"
#include "engine/base/random.h"
#include "engine/io/settings_store.h"
#include "service_test.h"
#include "services/userdata/quelto_user_data.h"

namespace {

class ReadingOptionsTest : public ServiceTest {};

TEST_F(ReadingOptionsTest, NothingStoredGivesIndonesianNoMarkingNoPageAndWritesNothing) {
  EXPECT_EQ(ReadingOptions::storyLanguage(), ReadingOptions::kIndonesian);
  EXPECT_FALSE(ReadingOptions::wordMarking());
  EXPECT_EQ(ReadingOptions::lastPage(), 0);
  EXPECT_TRUE(settings().empty());
}

TEST_F(ReadingOptionsTest, ValuesReadBackScrambled) {
  ReadingOptions::setStoryLanguage(ReadingOptions::kEnglish);
  ReadingOptions::setWordMarking(true);
  ReadingOptions::setLastPage(7);
  EXPECT_EQ(ReadingOptions::storyLanguage(), ReadingOptions::kEnglish);
  // The setter changes the running language as well as the stored one, so no relaunch is needed to
  // see it.
  EXPECT_EQ(GlobalVar::language, 1);
  EXPECT_TRUE(ReadingOptions::wordMarking());
  EXPECT_EQ(ReadingOptions::lastPage(), 7);
  const nlohmann::json entries = settings();
  ASSERT_EQ(entries.size(), 3u);
  for (const auto& [name, entry] : entries.items()) {
    // A scrambled name is a row of signed numbers, each closed by "O", so no other character may
    // appear.
    EXPECT_EQ(name.find_first_not_of("-0123456789O"), std::string::npos) << name;
    EXPECT_EQ(entry["type"], "string");
  }
  // Setting the defaults again must overwrite what is stored: if a setter skipped a value equal to
  // its default, the 7 and the English choice would still be read back.
  ReadingOptions::setStoryLanguage(ReadingOptions::kIndonesian);
  ReadingOptions::setWordMarking(false);
  ReadingOptions::setLastPage(0);
  EXPECT_EQ(ReadingOptions::storyLanguage(), ReadingOptions::kIndonesian);
  EXPECT_EQ(GlobalVar::language, 0);
  EXPECT_FALSE(ReadingOptions::wordMarking());
  EXPECT_EQ(ReadingOptions::lastPage(), 0);
}

TEST_F(ReadingOptionsTest, ValuesOutOfRangeAreRefusedWhenSetAndDefaultWhenRead) {
  ReadingOptions::setStoryLanguage(ReadingOptions::kEnglish);
  ReadingOptions::setLastPage(4);
  ReadingOptions::setStoryLanguage(2);
  // Page 0 is accepted in the test above, meaning no page; 13 and -1 fall on either side of the
  // range, and the 4 stored before must survive both.
  ReadingOptions::setLastPage(13);
  ReadingOptions::setLastPage(-1);
  EXPECT_EQ(ReadingOptions::storyLanguage(), ReadingOptions::kEnglish);
  EXPECT_EQ(GlobalVar::language, 1);
  EXPECT_EQ(ReadingOptions::lastPage(), 4);
  EXPECT_TRUE(app().logged("no story language 2"));
  EXPECT_TRUE(app().logged("no story page 13"));

  // Entries damaged in the file: a number out of range, or text that is not scrambled at all.
  QueltoUserData::SaveIntData("storyLanguage", 9);
  // Saving through QueltoUserData goes round the range checks of the setters, so only the reading
  // side can catch the 9 and the 99.
  QueltoUserData::SaveIntData("lastPage", 99);
  EXPECT_EQ(ReadingOptions::storyLanguage(), ReadingOptions::kIndonesian);
  EXPECT_EQ(ReadingOptions::lastPage(), 0);
  for (const char* key : {"storyLanguage", "wordMarking", "lastPage"}) {
    // This goes straight to the store under the scrambled name, because SaveStringData would
    // scramble the text and make it valid again.
    engine::SettingsStore::instance().setString(*QueltoUserData::_EncryptString(key, true), "x1");
  }
  EXPECT_EQ(ReadingOptions::storyLanguage(), ReadingOptions::kIndonesian);
  EXPECT_FALSE(ReadingOptions::wordMarking());
  EXPECT_EQ(ReadingOptions::lastPage(), 0);
}

// The last page is written on every page opened: the numbers the scenes draw next (the gate's
// question) must be the ones they would draw without it.
TEST_F(ReadingOptionsTest, WritingTheOptionsLeavesTheSharedGeneratorsDrawsAsTheyAre) {
  auto nextDraws = [] {
    std::vector<int> draws;
    draws.reserve(8);
    for (int i = 0; i < 8; ++i) draws.push_back(engine::random::intInRange(0, 1000));
    return draws;
  };
  engine::random::seed(42);
  const std::vector<int> without = nextDraws();
  // The same seed makes both runs comparable: one extra draw inside a setter would shift the
  // second list by a place and the comparison would fail.
  engine::random::seed(42);
  ReadingOptions::setLastPage(5);
  ReadingOptions::setWordMarking(true);
  ReadingOptions::setStoryLanguage(ReadingOptions::kEnglish);
  EXPECT_EQ(nextDraws(), without);
  EXPECT_EQ(ReadingOptions::lastPage(), 5);
  EXPECT_TRUE(ReadingOptions::wordMarking());
  EXPECT_EQ(ReadingOptions::storyLanguage(), ReadingOptions::kEnglish);
}

TEST(ReadingOptionsAcrossLaunches, TheStoredLanguageIsAppliedAtTheNextLaunch) {
  test_support::TempDir data("nolu-data");
  test_support::AppOptions options;
  options.dataDir = data.path();
  {
    // The inner block ends the first application before the second opens the same data directory,
    // as a real relaunch would.
    test_support::AppHarness first(options);
    ASSERT_TRUE(first.launch());
    EXPECT_EQ(GlobalVar::language, 0);
    ReadingOptions::setStoryLanguage(ReadingOptions::kEnglish);
    ReadingOptions::setLastPage(11);
  }
  test_support::AppHarness second(options);
  EXPECT_EQ(GlobalVar::language, 0) << "a new process starts from the initial value";
  // Building the harness leaves the language at 0; launching is the step that reads the stored
  // choice and applies it.
  ASSERT_TRUE(second.launch());
  EXPECT_EQ(GlobalVar::language, 1);
  EXPECT_EQ(ReadingOptions::lastPage(), 11);
}

}  // namespace
