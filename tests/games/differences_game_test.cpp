// Spot the differences, played through the headless backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/global_var.h"
#include "game_app.h"
#include "scenes/games/difference_areas.h"
#include "scenes/games/game_stars.h"

namespace games_test {
namespace {

// Seconds from the opening of the scene. The pair is already visible before this, but touches do
// not count yet.
constexpr double kFirstPairTouchable = 3.5;

engine::Vec2 centre(const engine::Rect& r) {
  return {r.minX() + r.size.width / 2, r.minY() + r.size.height / 2};
}

// The pair whose left picture is on screen (scale above 0), or 0.
int pairOnScreen(const GameApp& app) {
  // Pairs are numbered from 1, which leaves 0 free to mean none. A picture can be in the scene at
  // scale 0, so being present is not enough.
  for (int p = 1; p <= games::kPairs; ++p) {
    nlohmann::json picture = app.picture("gfx/SceneGame01/Gambar" + std::to_string(p) + "A.jpg");
    if (!picture.is_null() && scaleOf(picture).x > 0) return p;
  }
  return 0;
}

// Takes a pair counted from 1 and a difference counted from 0. Pair 0, the answer of pairOnScreen
// for none, would index before the table.
const engine::Rect& area(int pair, int difference) {
  return games::kLeftDifferenceAreas[pair - 1][difference];
}

class DifferencesGame : public ::testing::Test {
 protected:
  void SetUp() override { app.open("SceneGame01"); }
  std::string score() const { return app.labelIn("gfx/PanelScore.png"); }
  std::string clock() const { return app.labelIn("gfx/PanelTimer.png"); }
  GameApp app;
};

TEST_F(DifferencesGame, FirstPairGrowsAtThreeSecondsAndCountsFromThreeAndAHalf) {
  app.at(3.0 - kFrame);
  EXPECT_EQ(pairOnScreen(app), 0);
  app.at(kFirstPairTouchable - kFrame);
  int pair = pairOnScreen(app);
  ASSERT_NE(pair, 0);
  // One frame too early, the touch is neither a find nor a miss: no points and neither sound.
  app.tap(centre(area(pair, 0)));
  EXPECT_EQ(score(), "0000");
  EXPECT_TRUE(app.plays("star").empty());
  EXPECT_TRUE(app.plays("salah").empty());

  app.at(kFirstPairTouchable);
  app.tap(centre(area(pair, 0)));
  EXPECT_EQ(score(), "0010");
  ASSERT_EQ(app.plays("star").size(), 1u);
}

TEST_F(DifferencesGame, ClockCountsDownAndTicksThroughTheLastSeconds) {
  // The clock starts at 90 seconds, so 21 seconds in it shows 69, written 01:09.
  const std::pair<double, const char*> table[] = {{0, "01:30"},  {1, "01:29"},  {21, "01:09"},
                                                  {30, "01:00"}, {31, "00:59"}, {82, "00:08"}};
  for (auto [t, text] : table) {
    app.at(t);
    EXPECT_EQ(clock(), text) << "at " << t << " s";
  }
  app.at(90);
  std::vector<double> ticks = app.plays("timertick");
  ASSERT_EQ(ticks.size(), 9u);
  // Nine ticks, one a second, from 82 to 90 inclusive.
  for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], 82.0 + i, kFrame);

  auto replaces = app.replaces();
  ASSERT_EQ(replaces.size(), 1u);
  EXPECT_EQ(replaces[0]["to"], "SceneResult");
  EXPECT_EQ(replaces[0]["transition"], "tiles-bl-tr");
  EXPECT_EQ(replaces[0]["duration"], 1.0);
  EXPECT_NEAR(replaces[0]["t"].get<double>(), 90, kFrame);
  EXPECT_EQ(GlobalVar::resultsGame, 1);
  // Nothing was touched, so the run ends with no points and no stars.
  EXPECT_EQ(GlobalVar::resultsScore, 0);
  EXPECT_EQ(GlobalVar::resultsStar, 0);
  EXPECT_EQ(GlobalVar::resultsType, 1);
  EXPECT_EQ(app.plays("timering").size(), 1u);
}

TEST_F(DifferencesGame, TouchesOnTheEdgesOfAnAreaCountOnBothPictures) {
  app.at(kFirstPairTouchable);
  int pair = pairOnScreen(app);
  const float shift = games::kRightPictureShift;
  // One corner of each kind, the first two on the left picture and the last two, moved by the
  // shift, on the right: edges belong to the area on all four sides. Each point uses another
  // difference, because one already found does not score again.
  const engine::Vec2 points[] = {
      area(pair, 0).origin,
      {area(pair, 1).maxX(), area(pair, 1).maxY()},
      {area(pair, 2).minX() + shift, area(pair, 2).maxY()},
      {area(pair, 3).maxX() + shift, area(pair, 3).minY()},
  };
  int expected = 0;
  for (engine::Vec2 p : points) {
    app.tap(p);
    expected += 10;
    EXPECT_EQ(score(), "00" + std::to_string(expected)) << p.x << ", " << p.y;
  }
  EXPECT_TRUE(app.plays("salah").empty());
}

TEST_F(DifferencesGame, MissesCostTwoButNeverGoBelowZero) {
  app.at(kFirstPairTouchable);
  int pair = pairOnScreen(app);
  // A miss at zero: the score stays there instead of going to -2.
  app.tap({512, 60});
  EXPECT_EQ(score(), "0000");
  app.tap(centre(area(pair, 4)));
  EXPECT_EQ(score(), "0010");
  // Touching a found difference again is a miss, so 10 becomes 8.
  app.tap(centre(area(pair, 4)));
  EXPECT_EQ(score(), "0008");
  EXPECT_EQ(app.plays("salah").size(), 2u);
}

TEST_F(DifferencesGame, FindingEveryDifferenceEndsTheGameWithFullMarks) {
  std::set<int> seen;
  // A pair can be touched 1.5 seconds after its start, so 2 gives the 3.5 of the first pair. Later
  // starts are reckoned from the last find, 1.5 seconds after it.
  double pairStart = 2;
  for (int round = 0; round < games::kPairs; ++round) {
    app.at(pairStart + 1.5);
    int pair = pairOnScreen(app);
    ASSERT_NE(pair, 0);
    seen.insert(pair);
    for (int i = 0; i < games::kDifferencesPerPair; ++i) {
      // Odd differences are touched on the right picture and even ones on the left, so both count
      // towards the same pair.
      app.tap(centre(area(pair, i)) + engine::Vec2(i % 2 ? games::kRightPictureShift : 0, 0));
    }
    pairStart = app.now() + 1.5;
  }
  // A set, so five members mean that no pair was shown twice.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(score(), "0250");
  // After the last pair the result scene comes 2.5 seconds after the final find, and not a frame
  // earlier.
  app.at(pairStart + 1 - kFrame);
  EXPECT_TRUE(app.replaces().empty());
  app.at(pairStart + 1);
  ASSERT_EQ(app.replaces().size(), 1u);
  EXPECT_EQ(app.replaces()[0]["to"], "SceneResult");
  EXPECT_EQ(GlobalVar::resultsScore, 250);
  EXPECT_EQ(GlobalVar::resultsStar, 5);
}

TEST_F(DifferencesGame, HomeButtonLeavesForTheMenuWithoutAResult) {
  // A marker value: a finished game would overwrite it with 1, so finding 9 at the end shows that
  // no result was stored.
  GlobalVar::resultsGame = 9;
  app.at(5);
  app.tap({50, 718});
  app.wait(0.5);
  ASSERT_EQ(app.replaces().size(), 1u);
  EXPECT_EQ(app.replaces()[0]["to"], "SceneMenu");
  EXPECT_EQ(app.replaces()[0]["transition"], "fade");
  EXPECT_EQ(GlobalVar::resultsGame, 9);
}

TEST_F(DifferencesGame, HomeButtonThatEndsAsTheClockRunsOutStillLeavesOnce) {
  GlobalVar::resultsGame = 9;
  // The button takes half a second to act, so its exit falls at 90 seconds, just when the clock
  // runs out. Exactly one scene change may follow.
  app.at(89.5);
  app.tap({50, 718});
  app.at(91);
  auto replaces = app.replaces();
  ASSERT_EQ(replaces.size(), 1u);
  EXPECT_EQ(replaces[0]["to"], "SceneMenu");
  EXPECT_NEAR(replaces[0]["t"].get<double>(), 90, kFrame);
  EXPECT_EQ(GlobalVar::resultsGame, 9);
}

TEST(DifferencesOrder, ChangesWithTheClock) {
  std::set<int> firstPairs;
  // Ten starts a second apart, each with a fresh app. The order need not differ every time; two
  // different first pairs are enough.
  for (int64_t epoch = 1700000000; epoch < 1700000010; ++epoch) {
    GameApp app(epoch);
    app.open("SceneGame01");
    app.at(kFirstPairTouchable);
    firstPairs.insert(pairOnScreen(app));
  }
  EXPECT_GT(firstPairs.size(), 1u);
}

// One scripted run, played with relaxed play off and on: every pair is found, with three
// misses after its first difference; a long pause may come before the last pair.
struct RelaxedCase {
  bool relaxed;
  double pauseBeforeLastPair;
  double resultAt;  // the result scene's replace; 0: after the last pair
  int score;
  int stars;
};

class DifferencesRun : public ::testing::TestWithParam<RelaxedCase> {};

TEST_P(DifferencesRun, EndsAndRatesAsItsModeSays) {
  const RelaxedCase& c = GetParam();
  GameApp app;
  app.open("SceneGame01", c.relaxed);
  app.at(5);
  EXPECT_EQ(app.picture("gfx/PanelTimer.png")["visible"], !c.relaxed) << "the clock";
  // In relaxed play the hidden clock stands still at its starting value.
  EXPECT_EQ(app.labelIn("gfx/PanelTimer.png"), c.relaxed ? "01:30" : "01:25");
  double pairStart = 2;
  for (int round = 0; round < games::kPairs && app.replaces().empty(); ++round) {
    if (round == games::kPairs - 1) app.wait(c.pauseBeforeLastPair);
    // After the long pause the current time is already past the pair's start, and max keeps the
    // request from going backwards.
    app.at(std::max(app.now(), pairStart + 1.5));
    // The pause may have outlasted the clock, in which case there is no pair left to play.
    if (!app.replaces().empty()) break;
    int pair = pairOnScreen(app);
    ASSERT_NE(pair, 0);
    for (int i = 0; i < games::kDifferencesPerPair; ++i) {
      app.tap(centre(area(pair, i)));
      // The misses come after the first find, so the score drops from 10 to 4 and never meets the
      // floor at zero. Each pair then nets 50 - 6 = 44 points, and five pairs give 220.
      if (i == 0) {
        for (int miss = 0; miss < 3; ++miss) app.tap({512, 60});
      }
    }
    pairStart = app.now() + 1.5;
  }
  // With no fixed time given, the run ends by its last find, so the result is awaited from there.
  if (c.resultAt == 0) app.at(pairStart + 1);
  app.at(std::max(app.now(), c.resultAt));
  auto replaces = app.replaces();
  ASSERT_EQ(replaces.size(), 1u);
  EXPECT_EQ(replaces[0]["to"], "SceneResult");
  if (c.resultAt > 0) {
    EXPECT_NEAR(replaces[0]["t"].get<double>(), c.resultAt, kFrame);
  }
  EXPECT_EQ(GlobalVar::resultsScore, c.score);
  EXPECT_EQ(GlobalVar::resultsStar, c.stars);
  EXPECT_EQ(GlobalVar::resultsType, 1);
  if (c.pauseBeforeLastPair > 0) {
    // The pause carries an ordinary run through its last seconds, where it must tick; a relaxed
    // one stays silent.
    EXPECT_EQ(app.plays("timertick").empty(), c.relaxed);
  }
}

// 220 points earn 5 stars and 176 earn 4, while the 15 misses of a whole relaxed run fall in the
// band from 13 to 20 and earn 3.
INSTANTIATE_TEST_SUITE_P(RelaxedPlay, DifferencesRun,
                         ::testing::Values(
                             // Off: rated by the score, 250 less 2 for each of the 15 misses.
                             RelaxedCase{false, 0, 0, 220, 5},
                             // On: the same touches, rated by the misses.
                             RelaxedCase{true, 0, 0, 220, 3},
                             // Off: the clock ends the run during the pause, after four pairs.
                             RelaxedCase{false, 100, 90, 4 * 44, 4},
                             // On: no clock; the run waits for the last pair.
                             RelaxedCase{true, 100, 0, 220, 3}),
                         [](const auto& info) {
                           // Test names must be unique within the suite, so another row with the
                           // same mode and the same kind of pause would need a new part in its
                           // name.
                           return std::string(info.param.relaxed ? "Relaxed" : "AsSpecified") +
                                  (info.param.pauseBeforeLastPair > 0 ? "WithALongPause" : "");
                         });

TEST(DifferencesStars, FollowTheScore) {
  // Both sides of each border: a star is added at every 50 points up to 200, and a single point
  // already earns the first.
  const std::pair<int, int> table[] = {{0, 0},   {1, 1},   {49, 1},  {50, 2},  {99, 2}, {100, 3},
                                       {149, 3}, {150, 4}, {199, 4}, {200, 5}, {250, 5}};
  for (auto [score, stars] : table) EXPECT_EQ(games::starsFromScore(score), stars) << score;
}

TEST(DifferencesStars, InRelaxedPlayFollowTheMisses) {
  // The bands end at 5, 12, 20 and 30 misses. Even 500 misses leave one star, unlike a score of
  // zero.
  const std::pair<int, int> table[] = {{0, 5},  {5, 5},  {6, 4},  {12, 4}, {13, 3},
                                       {20, 3}, {21, 2}, {30, 2}, {31, 1}, {500, 1}};
  for (auto [misses, stars] : table) EXPECT_EQ(games::starsFromMisses(misses), stars) << misses;
}

}  // namespace
}  // namespace games_test
