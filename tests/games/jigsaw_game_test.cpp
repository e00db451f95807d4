// The jigsaw puzzle, played through the headless backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/global_var.h"
#include "game_app.h"
#include "scenes/games/puzzle_levels.h"

namespace games_test {
namespace {

// Piece k, counted from 0, carries tag 212 + k.
constexpr int kFirstPieceTag = 212;
// Seconds until the count buttons take touches, both after the scene opens and after the chooser
// button is pressed again.
constexpr double kChooserReady = 1.5;
constexpr engine::Vec2 kChooserButton{954, 708};
// Indexed by level - 1, so the button of level 4 is at y 288.
constexpr float kCountButtonY[] = {588, 488, 388, 288, 188};
constexpr engine::Vec2 kOffBoard{512, 40};

// Levels count from 1 here: level(4) is the entry at index 3. An n of 0 would read before the
// start.
const games::PuzzleLevel& level(int n) { return games::puzzleLevels()[n - 1]; }

engine::Vec2 centre(const engine::Rect& r) {
  return {r.minX() + r.size.width / 2, r.minY() + r.size.height / 2};
}

// Plays the puzzle through its chooser and drags. choose() sets current, which place() and
// placeAll() use to look up the zones, so it has to come before them.
class JigsawGame : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed keeps the draw of the tray slots the same in each run. The test of the old
    // board also depends on it: it needs piece 1 or 2 to wait in a particular part of the left
    // tray.
    srand48(11);
    app.open("SceneGame02");
  }

  // Presses the count button of the level on the open chooser. The board is laid out 0.5 s on;
  // the count buttons, which cover part of the right tray, leave 0.2 s later.
  void choose(int n) {
    // Waits only if the scene is younger than 1.5 s. After the chooser is reopened later on this
    // adds nothing, so the test waits kChooserReady itself.
    app.at(std::max(app.now(), kChooserReady));
    app.tap({954, kCountButtonY[n - 1]});
    app.wait(0.7);
    current = n;
  }
  nlohmann::json piece(int k) const { return app.child(kFirstPieceTag + k); }
  engine::Vec2 at(int k) const { return positionOf(piece(k)); }
  // Starts from wherever the piece is now. The wait of 0.35 s covers both the 0.2 s snap into
  // place and the 0.3 s flight back to the tray.
  void drop(int k, engine::Vec2 where) {
    app.drag(at(k), where);
    app.wait(0.35);
  }
  void place(int k) { drop(k, centre(level(current).zones[k])); }
  void placeAll() {
    for (int k = 0; k < level(current).pieces; ++k) place(k);
  }

  GameApp app;
  int current = 1;
};

TEST_F(JigsawGame, ChooserButtonsWaitUntilTheyHaveDropped) {
  app.at(kChooserReady - kFrame);
  app.tap({954, kCountButtonY[0]});
  app.wait(1);
  // Still no piece a whole second later, so the early tap was ignored and not merely delayed.
  EXPECT_TRUE(piece(0).is_null());
  size_t touches = app.plays("touch").size();

  choose(1);
  EXPECT_EQ(app.plays("touch").size(), touches + 1);
  EXPECT_FALSE(piece(0).is_null());
  EXPECT_FALSE(piece(1).is_null());
  // Level 1 has two pieces, so tags 212 and 213 exist and 214 does not.
  EXPECT_TRUE(piece(2).is_null());
}

TEST_F(JigsawGame, TouchesDoNothingBeforeACountIsChosen) {
  app.at(1);
  app.drag({100, 420}, {398, 441});
  // Neither the sound of a right drop nor that of a wrong one.
  EXPECT_TRUE(app.plays("star").empty());
  EXPECT_TRUE(app.plays("salah").empty());
}

TEST_F(JigsawGame, NinePiecesComeFromTheFourthLevelAtHalfSize) {
  choose(4);
  nlohmann::json outline = app.picture("gfx/SceneGame02/Panel9.png");
  EXPECT_TRUE(outline["visible"].get<bool>());
  for (const char* other : {"Panel2", "Panel4", "Panel6", "Panel16"}) {
    EXPECT_FALSE(
        app.picture(std::string("gfx/SceneGame02/") + other + ".png")["visible"].get<bool>())
        << other;
  }
  // A copy, from which each slot found is removed: two pieces in the same slot would fail, while
  // their order stays free.
  std::vector<engine::Vec2> slots = level(4).slots;
  for (int k = 0; k < 9; ++k) {
    nlohmann::json p = piece(k);
    ASSERT_FALSE(p.is_null()) << "piece " << k;
    EXPECT_EQ(p["file"], "gfx/SceneGame02/Puzzle4/" + std::to_string(k + 1) + ".png");
    EXPECT_EQ(scaleOf(p), engine::Vec2(0.5f, 0.5f));
    auto slot = std::find(slots.begin(), slots.end(), positionOf(p));
    ASSERT_NE(slot, slots.end()) << "piece " << k << " is not in a tray slot";
    slots.erase(slot);
  }
  EXPECT_TRUE(piece(9).is_null());
}

TEST_F(JigsawGame, TheOutlineOfTheLevelLiesOnTheBoard) {
  // Goes through the levels in one scene, so from the second on it also covers changing from one
  // outline to another.
  for (int n : {1, 2, 3, 4, 5}) {
    if (n > 1) {
      app.tap(kChooserButton);
      app.wait(kChooserReady);
    }
    choose(n);
    std::vector<nlohmann::json> children = app.layerChildren();
    // Gives the place of the visible picture among the layer's children, or -1 when it is absent
    // or hidden. A later child is drawn over an earlier one.
    auto drawn = [&children](const std::string& file) {
      for (size_t i = 0; i < children.size(); ++i) {
        if (children[i].value("file", "") == file && children[i].value("visible", false)) {
          return static_cast<int>(i);
        }
      }
      return -1;
    };
    const int board = drawn("gfx/SceneGame02/PanelPlay.png");
    const int outline = drawn(std::string("gfx/") + level(n).outline);
    ASSERT_GE(board, 0) << "level " << n;
    EXPECT_GT(outline, board) << "level " << n << ": the outline is drawn under the board";
  }
}

// The old board stays for the half second of the count button's press: a piece of it dropped
// then goes back to its own tray slot, not to a slot of the new level's smaller table.
TEST_F(JigsawGame, APieceOfTheOldBoardDroppedAsTheCountChangesGoesBackToItsSlot) {
  choose(5);
  // A piece that the new level has too, waiting in a tray slot that the new level has not, in
  // the left tray (the count buttons cover the right one until they leave).
  int far = -1;
  for (int k = 0; k < level(1).pieces; ++k) {
    auto slot = std::find(level(5).slots.begin(), level(5).slots.end(), at(k));
    ASSERT_NE(slot, level(5).slots.end());
    // Level 1 has two pieces, so slot indexes from 2 up count as beyond its table.
    if (slot - level(5).slots.begin() >= level(1).pieces && slot->x < 512) far = k;
  }
  ASSERT_GE(far, 0) << "no piece 1 or 2 waits in the left tray beyond its first two slots";
  const engine::Vec2 slot = at(far);
  app.tap(kChooserButton);
  app.wait(kChooserReady);
  // No time passes between the tap and the drag, so the piece is dropped while the old board is
  // still there.
  app.tap({954, kCountButtonY[0]});
  app.drag(slot, kOffBoard);
  // Long enough for the 0.3 s flight and short of the 0.5 s after which the board changes. The
  // further 0.2 s below brings it to 0.55, when the new level is laid out.
  app.wait(0.35);
  EXPECT_EQ(at(far), slot);
  EXPECT_NEAR(scaleOf(piece(far)).x, level(5).trayScale, 1e-5);
  app.wait(0.2);
  EXPECT_EQ(piece(0)["file"], "gfx/SceneGame02/Puzzle1/1.png");
  EXPECT_TRUE(piece(2).is_null());
}

TEST_F(JigsawGame, ADropOnTheEdgeOfTheZoneCounts) {
  choose(1);
  const engine::Rect zone0 = level(1).zones[0];
  const engine::Rect zone1 = level(1).zones[1];
  // The two opposite corners are used, so the border belongs to the zone on all four sides. The
  // pieces must then move from the corner to their targets.
  drop(0, zone0.origin);
  drop(1, {zone1.maxX(), zone1.maxY()});
  EXPECT_EQ(app.plays("star").size(), 2u);
  EXPECT_EQ(at(0), level(1).targets[0]);
  EXPECT_EQ(at(1), level(1).targets[1]);
  EXPECT_EQ(scaleOf(piece(0)), engine::Vec2(1, 1));
}

TEST_F(JigsawGame, ADropInAnotherPiecesZoneFliesBack) {
  choose(2);
  engine::Vec2 slot = at(0);
  app.drag(slot, centre(level(2).zones[1]));
  // One frame before the 0.3 s are over the piece is still on its way; on the next it is exactly
  // in its slot, back at the tray scale of 0.4.
  app.wait(0.3 - kFrame);
  EXPECT_NE(at(0), slot);
  app.wait(kFrame);
  EXPECT_EQ(at(0), slot);
  EXPECT_NEAR(scaleOf(piece(0)).x, 0.4f, 1e-5);
  EXPECT_EQ(app.plays("salah").size(), 1u);
  EXPECT_TRUE(app.plays("star").empty());
}

TEST_F(JigsawGame, PlacedPiecesStayPut) {
  choose(2);
  place(0);
  size_t touches = app.plays("touch").size();
  // A placed piece must not be picked up at all: no touch sound, no wrong drop and no change of
  // place.
  drop(0, kOffBoard);
  EXPECT_EQ(at(0), level(2).targets[0]);
  EXPECT_EQ(app.plays("touch").size(), touches);
  EXPECT_TRUE(app.plays("salah").empty());
}

TEST_F(JigsawGame, ChoosingAgainStartsAFreshPuzzle) {
  choose(1);
  // One miss in the first puzzle. The five stars at the end show that it is not carried over into
  // the second.
  drop(0, kOffBoard);
  app.tap(kChooserButton);
  app.wait(kChooserReady);
  choose(2);
  EXPECT_EQ(piece(0)["file"], "gfx/SceneGame02/Puzzle2/1.png");
  EXPECT_FALSE(piece(3).is_null());
  placeAll();
  app.wait(2);
  EXPECT_EQ(GlobalVar::resultsStar, 5);
}

TEST_F(JigsawGame, CompletionCelebratesAndOpensTheResult) {
  choose(1);
  placeAll();
  // place() returns 0.35 s after the release and the snap takes 0.2 s. With a release at 3.0 the
  // snap ends at 3.2, the starall sound comes at 3.7 and the result scene at 5.2.
  double lastSnap = app.now() - 0.35 + 0.2;
  auto starAll = app.plays("starall");
  app.at(lastSnap + 2 - kFrame);
  EXPECT_TRUE(app.replaces().empty());
  app.at(lastSnap + 2);
  starAll = app.plays("starall");
  ASSERT_EQ(starAll.size(), 1u);
  EXPECT_NEAR(starAll[0], lastSnap + 0.5, kFrame);
  auto replaces = app.replaces();
  ASSERT_EQ(replaces.size(), 1u);
  EXPECT_EQ(replaces[0]["to"], "SceneResult");
  EXPECT_EQ(replaces[0]["transition"], "tiles-tr-bl");
  EXPECT_EQ(replaces[0]["duration"], 0.5);
  EXPECT_EQ(GlobalVar::resultsGame, 2);
  EXPECT_EQ(GlobalVar::resultsScore, 0);
  EXPECT_EQ(GlobalVar::resultsType, 0);
}

// A level, the number of misses before it is solved, and the stars expected for that.
struct Accuracy {
  int level;
  int wrongDrops;
  int stars;
};

class JigsawAccuracy : public JigsawGame, public ::testing::WithParamInterface<Accuracy> {};

// The stars are five times pieces over pick-ups, rounded down: 2 of 3 is 3.33 and gives 3, 2 of 4
// is 2.5 and gives 2, 16 of 17 is 4.7 and gives 4.
TEST_P(JigsawAccuracy, StarsAreRightDropsOverPickUps) {
  choose(GetParam().level);
  // The misses all use piece 0, which returns to its tray each time and can be picked up again.
  for (int i = 0; i < GetParam().wrongDrops; ++i) drop(0, kOffBoard);
  placeAll();
  app.wait(2);
  ASSERT_EQ(app.replaces().size(), 1u);
  EXPECT_EQ(GlobalVar::resultsStar, GetParam().stars);
}

// 2 pieces in 2, 3 and 4 pick-ups; 16 pieces in 17.
INSTANTIATE_TEST_SUITE_P(PickUps, JigsawAccuracy,
                         ::testing::Values(Accuracy{1, 0, 5}, Accuracy{1, 1, 3}, Accuracy{1, 2, 2},
                                           Accuracy{5, 1, 4}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level) + "With" +
                                  std::to_string(info.param.wrongDrops) + "Misses";
                         });

TEST(JigsawExit, HomeButtonAndBackKeyLeaveForTheMenu) {
  // Each way out gets a fresh app, because leaving ends the scene.
  for (bool byKey : {true, false}) {
    GameApp app;
    app.open("SceneGame02");
    app.at(3);
    if (byKey) {
      app.back();
    } else {
      app.tap({70, 708});
    }
    app.wait(0.5);
    auto replaces = app.replaces();
    ASSERT_EQ(replaces.size(), 1u);
    EXPECT_EQ(replaces[0]["to"], "SceneMenu");
    EXPECT_EQ(replaces[0]["transition"], "fade");
    EXPECT_EQ(replaces[0]["duration"], 0.5);
  }
}

}  // namespace
}  // namespace games_test
