// The monkey's guided input on the application: the parental gate's answer opens the settings,
// and a visit takes the menu's way to a game or a story page in a reading mode.
#include "tools/monkey/guides.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/custom_var.h"
#include "app_runs.h"

namespace reliability_test {
namespace {

TEST(GuidesTest, TheParentalGatesAnswerOpensTheSettings) {
  std::mt19937_64 rng(1);
  for (uint64_t seed : {1u, 2u, 3u}) {
    test_support::AppOptions options;
    options.seed = seed;  // another question each time
    test_support::AppHarness app(options);
    ASSERT_TRUE(app.launchInto("ScenePersetujuan"));
    app.host().advance(2);
    // No visits are given, so the commands can only come from the gate itself.
    std::vector<sim::Command> answer = monkey::guidedInput({}, rng);
    ASSERT_FALSE(answer.empty()) << "seed " << seed;
    ASSERT_TRUE(runCommands(app, answer));
    app.host().advance(2);
    EXPECT_EQ(app.runningScene(), "SceneSetting") << "seed " << seed;
  }
}

TEST(GuidesTest, AVisitGoesFromTheMenuToItsPlace) {
  struct Case {
    const char* visit;
    const char* scene;
    std::optional<bool> autoPlay;  // pages only
  };
  const Case cases[] = {
      {"game2", "SceneGame02", std::nullopt},
      {"game4", "SceneGame04", std::nullopt},
      {"page4-read-to-me", "SceneRead04", true},
      {"page12-read-by-myself", "SceneRead12", false},
  };
  for (const Case& c : cases) {
    std::vector<monkey::Visit> visits;
    std::string error;
    // With a single place in the list, the scene reached does not depend on the random generator.
    ASSERT_TRUE(monkey::parseVisits(c.visit, visits, error)) << error;
    test_support::AppHarness app;
    ASSERT_TRUE(app.launchInto("SceneMenu"));
    app.host().advance(1);
    std::mt19937_64 rng(1);
    std::vector<sim::Command> way = monkey::guidedInput(visits, rng);
    ASSERT_FALSE(way.empty()) << c.visit;
    ASSERT_TRUE(runCommands(app, way));
    app.host().advance(2);
    EXPECT_EQ(app.runningScene(), c.scene) << c.visit;
    // This tests whether a mode is expected, not its value: page 12 expects false and is still
    // checked, while the games hold nullopt and are not.
    if (c.autoPlay) {
      EXPECT_EQ(CustomVar::autoPlay, *c.autoPlay) << c.visit;
    }
  }
}

TEST(GuidesTest, NoVisitStartsWhileAPanelIsOpenOrElsewhere) {
  std::vector<monkey::Visit> visits;
  std::string error;
  ASSERT_TRUE(monkey::parseVisits("game1", visits, error)) << error;
  std::mt19937_64 rng(1);
  test_support::AppHarness app;
  ASSERT_TRUE(app.launchInto("SceneMenu"));
  app.host().advance(1);
  // On the menu with nowhere to go, the guide has no input to offer.
  EXPECT_TRUE(monkey::guidedInput({}, rng).empty());
  ASSERT_TRUE(runCommands(app, monkey::guidedInput(visits, rng)));
  // Shortly after the taps the chooser is still up and the game has not taken over, so a second
  // visit must not start on top of the first.
  app.host().advance(0.3);
  EXPECT_TRUE(monkey::guidedInput(visits, rng).empty()) << "the game chooser is open";
  app.host().advance(2);
  ASSERT_EQ(app.runningScene(), "SceneGame01");
  // Visits set out from the menu, so none begins inside a game.
  EXPECT_TRUE(monkey::guidedInput(visits, rng).empty());
}

TEST(GuidesTest, PlacesToVisitAreReadFromTheCommandLine) {
  struct Case {
    const char* text;
    bool good;
    size_t count;
  };
  // The cases stand on both sides of the limits: game 4 is good and games 0 and 5 are not, page 12
  // is good and page 13 is not. A page needs one of the two reading modes, and an empty item
  // spoils the whole list.
  const Case cases[] = {
      {"game1", true, 1},
      {"game4,page1-read-to-me,page12-read-by-myself", true, 3},
      {"game5", false, 0},
      {"game0", false, 0},
      {"page13-read-to-me", false, 0},
      {"page4", false, 0},
      {"page4-read-to-you", false, 0},
      {"pageX-read-to-me", false, 0},
      {"game2,,game3", false, 0},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    // The list starts with one entry to show what the parser does with it. A good text replaces
    // it, so "game1" gives 1 and not 2; a bad text leaves it, so the size stays 1.
    std::vector<monkey::Visit> visits{{}};
    std::string error;
    EXPECT_EQ(monkey::parseVisits(c.text, visits, error), c.good) << c.text;
    if (c.good) {
      EXPECT_EQ(visits.size(), c.count) << c.text;
    } else {
      EXPECT_FALSE(error.empty()) << c.text;
      EXPECT_EQ(visits.size(), 1u) << c.text << ": a bad list changes nothing";
    }
  }
}

}  // namespace
}  // namespace reliability_test
