// The catching game, played through the headless backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/global_var.h"
#include "game_app.h"
#include "game_assets.h"
#include "scenes/games/game_stars.h"

namespace games_test {
namespace {

// Eggs take consecutive tags from here on: the time-up test finds the n-th egg under kFirstEggTag
// + n - 1, so the third has tag 215.
constexpr int kFirstEggTag = 213;
constexpr engine::Vec2 kLeftButton{80, 284};
constexpr engine::Vec2 kRightButton{944, 284};
// The hens stand 170 apart, so index 2 is at 172 + 2 * 170 = 512, half of the 1024 width.
constexpr float kHenX[] = {172, 342, 512, 682, 852};
// The hen above the basket's starting place.
constexpr int kMiddleHen = 2;

// A seed of the shared generator after which the first egg comes from the hen.
long seedForFirstHen(int hen, bool same) {
  // There is no upper bound: the search ends at the first seed whose first draw fits. With same
  // false it accepts a seed for one of the other hens, so for hen 2 a remainder of 0, 1, 3 or 4
  // will do.
  for (long seed = 1;; ++seed) {
    srand48(seed);
    if ((lrand48() % 5 == hen) == same) return seed;
  }
}

// Opens the egg scene under a chosen seed and reads the score, the basket and the laying times
// back from it. open() has to come first, since the queries look at the running scene.
class EggGame : public ::testing::Test {
 protected:
  void open(long seed) {
    // The generator is shared by the whole process and seedForFirstHen() has already drawn from
    // it, so it is seeded again right before the scene opens.
    srand48(seed);
    app.open("SceneGame03");
  }
  std::string score() const { return app.labelIn("gfx/PanelScore.png"); }
  nlohmann::json basket() const { return app.picture("gfx/SceneGame03/Keranjang.png"); }
  // Egg creation times: each egg starts to fall, with its sound, 0.4 s after it is laid.
  std::vector<double> laid() const {
    // Derived from the sounds: one heard at 1.4 gives an egg laid at 1.0. An egg whose sound has
    // not started yet is missing from the list.
    std::vector<double> times;
    for (double t : app.plays("ayambertelur")) times.push_back(t - 0.4);
    return times;
  }
  GameApp app;
};

TEST_F(EggGame, FirstEggIsLaidAfterOneSecondAndFallsToTheGround) {
  open(seedForFirstHen(kMiddleHen, false));
  // Looking one frame early and then on the exact time pins the moment from both sides; the checks
  // at 2.9 and 61.2 work the same way.
  app.at(1 - kFrame);
  EXPECT_TRUE(app.child(kFirstEggTag).is_null());
  app.at(1);
  nlohmann::json egg = app.child(kFirstEggTag);
  ASSERT_FALSE(egg.is_null());
  float x = positionOf(egg).x;
  EXPECT_NE(std::find(std::begin(kHenX), std::end(kHenX), x), std::end(kHenX));
  EXPECT_EQ(positionOf(egg).y, 625);
  EXPECT_EQ(scaleOf(egg).x, 0);

  // Laid at 1, falling from 1.4, on the ground at 2.9: the fall takes 1.5 s. The egg node has no
  // children until it breaks.
  app.at(2.9 - kFrame);
  EXPECT_TRUE(app.child(kFirstEggTag)["children"].empty());
  app.at(2.9);
  egg = app.child(kFirstEggTag);
  EXPECT_EQ(positionOf(egg), engine::Vec2(x, 145));
  EXPECT_EQ(egg["children"].size(), 1u) << "broken";
  ASSERT_EQ(app.plays("ayambertelur").size(), 1u);
  EXPECT_NEAR(app.plays("ayambertelur")[0], 1.4, kFrame);
  ASSERT_EQ(app.plays("telurpluk").size(), 1u);
  EXPECT_NEAR(app.plays("telurpluk")[0], 2.9, kFrame);
  EXPECT_EQ(score(), "0000") << "a break never takes the score below 0";
  EXPECT_FALSE(app.picture("gfx/PoinMinus2.png").is_null());
  app.at(4);
  EXPECT_TRUE(app.child(kFirstEggTag).is_null());
}

TEST_F(EggGame, AnEggIntoTheBasketScoresTen) {
  // No button is pressed, so the basket is still under the middle hen when her egg comes down.
  open(seedForFirstHen(kMiddleHen, true));
  app.at(2.9);
  EXPECT_EQ(score(), "0010");
  EXPECT_TRUE(app.child(kFirstEggTag).is_null());
  EXPECT_EQ(app.plays("telursrek").size(), 1u);
  EXPECT_TRUE(app.plays("telurpluk").empty());
  EXPECT_FALSE(app.picture("gfx/PoinPlus10.png").is_null());
}

TEST_F(EggGame, EggsComeFasterAsTimeRunsOut) {
  open(1);
  app.at(60);
  std::vector<double> times = laid();
  ASSERT_GE(times.size(), 3u);
  // Together the three checks put the first eggs at about 1, 5 and 8 s.
  EXPECT_NEAR(times[0], 1, kFrame);
  EXPECT_NEAR(times[1] - times[0], 4, kFrame) << "60 s left";
  EXPECT_NEAR(times[2] - times[1], 3, kFrame) << "56 s left";
  for (size_t i = 1; i < times.size(); ++i) {
    // The gap shrinks in steps up to here. Only eggs laid at 42 s or later are held to the final
    // gap of 1 s; the earlier ones are skipped.
    if (times[i - 1] < 42) continue;
    EXPECT_NEAR(times[i] - times[i - 1], 1, kFrame) << "egg laid at " << times[i - 1];
  }
}

// A button and the x at which the basket's centre has to stop while that button is held.
struct Edge {
  engine::Vec2 button;
  float x;
};

class EggBasketEdge : public EggGame, public ::testing::WithParamInterface<Edge> {};

TEST_P(EggBasketEdge, HeldButtonStopsTheBasketAtTheEdge) {
  open(1);
  app.at(0.5);
  app.host().down(GetParam().button);
  // Two seconds are enough to reach the edge. The further second with the button still down shows
  // that the basket does not creep past it, and the wait after the release that it does not spring
  // back.
  app.wait(2);
  EXPECT_EQ(positionOf(basket()).x, GetParam().x);
  app.wait(1);
  EXPECT_EQ(positionOf(basket()).x, GetParam().x);
  app.host().up(GetParam().button);
  app.wait(0.5);
  EXPECT_EQ(positionOf(basket()).x, GetParam().x);
}

// The centre stops half a basket from the side: 240 / 2 = 120 on the left and 1024 - 120 = 904 on
// the right.
INSTANTIATE_TEST_SUITE_P(BothSides, EggBasketEdge,
                         ::testing::Values(Edge{kLeftButton, kBasketSize.width / 2},
                                           Edge{kRightButton, 1024 - kBasketSize.width / 2}),
                         [](const auto& info) {
                           return std::string(info.param.button.x < 512 ? "Left" : "Right");
                         });

TEST_F(EggGame, TheBasketStopsWhenTheFingerSlidesOffTheButton) {
  open(1);
  app.at(0.5);
  app.host().down(kRightButton);
  app.wait(0.3);
  // The finger stays down and only moves away, so the basket has to stop on the move itself,
  // without waiting for a release.
  app.host().move({700, 500});
  float x = positionOf(basket()).x;
  app.wait(0.5);
  EXPECT_EQ(positionOf(basket()).x, x);
  // Shows that the basket did move during the 0.3 s; without this a basket that never started
  // would pass the check above.
  EXPECT_GT(x, 512);
  app.host().up({700, 500});
}

TEST_F(EggGame, TimeUpClearsTheEggsAndRatesEveryEggLaid) {
  open(1);
  app.at(59.5);
  // laid() counts the eggs whose sound has played, so this is the tag of the latest of them: with
  // three eggs heard it is 213 + 3 - 1 = 215.
  EXPECT_FALSE(app.child(kFirstEggTag + static_cast<int>(laid().size()) - 1).is_null())
      << "an egg is in the air";
  app.at(60);
  for (const auto& node : app.layerChildren()) {
    // A node without a tag reads as -1 and passes.
    EXPECT_LT(node.value("tag", -1), kFirstEggTag) << "an egg is left";
  }
  EXPECT_EQ(app.labelIn("gfx/PanelTimer.png"), "00:00");
  const std::string finalScore = score();
  std::vector<double> ticks = app.plays("timetick");
  ASSERT_EQ(ticks.size(), 10u);
  EXPECT_NEAR(ticks.front(), 50, kFrame);
  EXPECT_NEAR(ticks.back(), 59, kFrame);

  // The bell comes 0.2 s after the time is up and the result scene 1 s after the bell: 60 + 0.2 +
  // 1 = 61.2.
  app.at(61.2 - kFrame);
  EXPECT_TRUE(app.replaces().empty());
  app.at(61.2);
  ASSERT_EQ(app.plays("timering").size(), 1u);
  EXPECT_NEAR(app.plays("timering")[0], 60.2, kFrame);
  for (double t : app.plays("telurpluk")) EXPECT_LT(t, 60) << "an egg broke after the time was up";
  auto replaces = app.replaces();
  ASSERT_EQ(replaces.size(), 1u);
  EXPECT_EQ(replaces[0]["to"], "SceneResult");
  EXPECT_EQ(replaces[0]["transition"], "tiles-up");
  EXPECT_EQ(replaces[0]["duration"], 0.5);
  EXPECT_EQ(GlobalVar::resultsGame, 3);
  EXPECT_EQ(GlobalVar::resultsType, 1);
  // The eggs laid include the one still falling and the one laid as the clock ran out.
  int caught = static_cast<int>(app.plays("telursrek").size());
  EXPECT_EQ(GlobalVar::resultsStar, games::starsFromShare(caught, 35));
  EXPECT_EQ(GlobalVar::resultsScore, std::stoi(finalScore));
}

// One run without input, played with relaxed play off and on: the basket stays under the middle
// hen, so its eggs are caught and the others break.
TEST(EggRelaxedPlay, ABrokenEggCostsNothing) {
  // What one run leaves behind, copied out of GlobalVar and the sound trace so that the next run
  // can overwrite them.
  struct Run {
    int score = 0;
    int stars = 0;
    int caught = 0;
    int broken = 0;
    int scoreAsSpecified = 0;  // +10 a catch, -2 a break (not below 0), in the order they came
  };
  // Both runs start from the same seed and get no input, so the eggs are the same and differences
  // come from the option alone.
  auto play = [](bool relaxed) {
    srand48(1);
    GameApp app;
    app.open("SceneGame03", relaxed);
    bool minusShown = false;
    // The sign is gone again after a while and picture() sees only the present tree, so the run is
    // sampled every 0.1 s.
    for (double t = 0; t < 60; t += 0.1) {
      app.at(t);
      minusShown = minusShown || !app.picture("gfx/PoinMinus2.png").is_null();
    }
    app.at(61.2);
    EXPECT_EQ(minusShown, !relaxed) << "the -2 sign";
    EXPECT_EQ(app.replaces().size(), 1u);
    // Catches and breaks are merged by time because the floor at 0 makes their order count: a
    // break and then a catch gives 10, a catch and then a break gives 8.
    std::vector<std::pair<double, int>> changes;
    for (double t : app.plays("telursrek")) changes.emplace_back(t, 10);
    for (double t : app.plays("telurpluk")) changes.emplace_back(t, -2);
    std::sort(changes.begin(), changes.end());
    int expected = 0;
    for (auto [t, points] : changes) expected = std::max(0, expected + points);
    return Run{GlobalVar::resultsScore, GlobalVar::resultsStar,
               static_cast<int>(app.plays("telursrek").size()),
               static_cast<int>(app.plays("telurpluk").size()), expected};
  };
  Run specified = play(false);
  Run relaxed = play(true);
  // Without both a catch and a break the comparisons below would prove nothing.
  ASSERT_GT(relaxed.caught, 0);
  ASSERT_GT(relaxed.broken, 0);
  EXPECT_EQ(relaxed.caught, specified.caught) << "the same eggs";
  EXPECT_EQ(relaxed.broken, specified.broken);
  EXPECT_EQ(relaxed.score, 10 * relaxed.caught);
  EXPECT_EQ(specified.score, specified.scoreAsSpecified);
  // Strictly less, so at least one egg has to break while the score is above 0.
  EXPECT_LT(specified.score, relaxed.score);
  EXPECT_EQ(relaxed.stars, specified.stars) << "the share of eggs caught, in both";
}

TEST(EggStars, AreTheShareOfEggsCaught) {
  struct Row {
    int caught, laid, stars;
  };
  // The rows agree with five times the share, rounded down: 12 of 25 is 2.4 and gives 2, 34 of 35
  // is 4.86 and gives 4, while 3 of 5 is exactly 3. With no eggs laid the result is 0 rather than
  // a division by zero.
  const Row table[] = {{12, 25, 2}, {34, 35, 4}, {35, 35, 5}, {3, 5, 3},
                       {0, 35, 0},  {1, 35, 0},  {0, 0, 0}};
  for (const Row& row : table) {
    EXPECT_EQ(games::starsFromShare(row.caught, row.laid), row.stars)
        << row.caught << " of " << row.laid;
  }
}

TEST(EggExit, BackKeyLeavesForTheMenu) {
  GameApp app;
  app.open("SceneGame03");
  app.at(10);
  app.back();
  app.wait(0.5);
  auto replaces = app.replaces();
  ASSERT_EQ(replaces.size(), 1u);
  EXPECT_EQ(replaces[0]["to"], "SceneMenu");
  EXPECT_EQ(replaces[0]["transition"], "fade");
  EXPECT_EQ(replaces[0]["duration"], 0.5);
}

}  // namespace
}  // namespace games_test
