// The memory card game, played through the headless backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/global_var.h"
#include "game_app.h"
#include "scenes/games/game_stars.h"

namespace games_test {
namespace {

// Cards carry consecutive tags from here up, so card i of a board is tag 212 + i.
constexpr int kFirstCardTag = 212;
constexpr double kLayout = 1.0;  // the first board is laid out 1 s after opening

// A snapshot of one card's node, which does not follow the clock: read the cards again after
// moving time.
struct Card {
  engine::Vec2 pos;
  engine::Vec2 scale;
  bool faceUp = false;
  std::string picture;
};

// Asks for tag after tag until one has no node, so a gap in the tags would cut the list short.
// Before the first layout the list is empty.
std::vector<Card> cards(const GameApp& app) {
  std::vector<Card> out;
  for (int tag = kFirstCardTag;; ++tag) {
    nlohmann::json node = app.child(tag);
    if (node.is_null()) break;
    Card card{positionOf(node), scaleOf(node), false, ""};
    const auto& children = node["children"];
    // Two children are taken as face up, the second holding the picture; with any other count the
    // card reads as face down and picture stays empty.
    card.faceUp = children.size() == 2;
    if (card.faceUp) card.picture = children[1].value("file", "");
    out.push_back(card);
  }
  return out;
}

// Which card shows which picture, read while the whole board is face up in its preview.
std::vector<std::pair<int, int>> pairsOnBoard(GameApp& app, double boardStart) {
  // On the first board the last card opens 0.95 s after the layout and the first closes at 2.6 s,
  // so 1.5 s falls where all faces show at once.
  app.at(boardStart + 1.5);
  std::map<std::string, std::vector<int>> byPicture;
  std::vector<Card> board = cards(app);
  for (size_t i = 0; i < board.size(); ++i) {
    EXPECT_TRUE(board[i].faceUp) << "card " << i;
    byPicture[board[i].picture].push_back(static_cast<int>(i));
  }
  std::vector<std::pair<int, int>> pairs;
  // The map orders the pairs by picture name and each pair lists its lower index first, so the
  // result depends on the deal alone.
  for (const auto& [picture, at] : byPicture) {
    // ASSERT_EQ needs a function returning void, so a picture without exactly two cards is
    // reported here and left out of the pairs.
    EXPECT_EQ(at.size(), 2u) << picture;
    if (at.size() == 2) pairs.emplace_back(at[0], at[1]);
  }
  return pairs;
}

// Reads the board anew, as positions change from board to board; at() throws when the index has no
// card.
engine::Vec2 cardAt(const GameApp& app, int index) { return cards(app).at(index).pos; }

// Turns the two cards and waits until the turn is judged. Returns the time of the judgement.
double turnPair(GameApp& app, int a, int b) {
  app.tap(cardAt(app, a));
  app.wait(0.7);
  // A turn is judged 0.7 s after the second touch. A wrong pair needs 0.4 s more to turn back
  // before the next touch counts, and that wait is left to the caller.
  app.tap(cardAt(app, b));
  app.wait(0.7);
  return app.now();
}

// Clears the board that was laid out at boardStart; returns when its last pair was judged.
double clearBoard(GameApp& app, double boardStart) {
  auto pairs = pairsOnBoard(app, boardStart);
  app.at(boardStart + 3.8);
  double judged = boardStart;
  // The next board is laid out at the moment the last pair is judged, so callers use the returned
  // time as its boardStart.
  for (auto [a, b] : pairs) judged = turnPair(app, a, b);
  return judged;
}

// Gives the first card of the first pair that does not hold card: with pairs (0, 2) and (1, 3),
// card 2 gives 1. Without another pair it is -1, on which cardAt throws.
int otherThanTwin(const std::vector<std::pair<int, int>>& pairs, int card) {
  for (auto [a, b] : pairs) {
    if (a != card && b != card) return a;
  }
  return -1;
}

class MemoryGame : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed must be set before the scene opens, so that draws from the 48-bit generator come
    // out the same in every run.
    srand48(7);
    app.open("SceneGame04");
  }
  std::string score() const { return app.labelIn("gfx/PanelScore.png"); }
  GameApp app;
};

TEST_F(MemoryGame, FirstBoardIsLaidOutAfterOneSecondAndPreviewedCardByCard) {
  app.at(kLayout - kFrame);
  EXPECT_TRUE(cards(app).empty());
  app.at(kLayout);
  std::vector<Card> board = cards(app);
  ASSERT_EQ(board.size(), 4u);
  const engine::Vec2 expected[] = {{387, 534}, {637, 534}, {387, 254}, {637, 254}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(board[i].pos, expected[i]) << "card " << i;
    EXPECT_EQ(board[i].scale, engine::Vec2(1, 1));
    EXPECT_FALSE(board[i].faceUp);
  }

  // Card i squeezes from i/4 s after the layout, shows its face from 0.2 s later for 2.4 s and
  // is back at full width 2.8 s after it started.
  struct Probe {
    double t;
    int card;
    bool faceUp;
  };
  std::vector<Probe> probes;
  for (int i = 0; i < 4; ++i) {
    // Dividing by 4.0 keeps the fraction; card 2 starts at 1.5 s, shows its face from 1.7 s and
    // hides it at 4.1 s.
    double start = kLayout + i / 4.0;
    probes.push_back({start + 0.2 - kFrame, i, false});
    probes.push_back({start + 0.2, i, true});
    probes.push_back({start + 2.6 - kFrame, i, true});
    probes.push_back({start + 2.6, i, false});
  }
  // The cards overlap: card 1 opens at 1.45 s, long before card 0 closes at 3.6 s. Sorting lets
  // the clock go forward only.
  std::sort(probes.begin(), probes.end(), [](const Probe& a, const Probe& b) { return a.t < b.t; });
  for (const Probe& probe : probes) {
    app.at(probe.t);
    EXPECT_EQ(cards(app)[probe.card].faceUp, probe.faceUp)
        << "card " << probe.card << " at " << probe.t;
  }
  app.at(kLayout + 3.55 - kFrame);
  EXPECT_LT(cards(app)[3].scale.x, 1.0f);
  app.at(kLayout + 3.55);
  EXPECT_EQ(cards(app)[3].scale, engine::Vec2(1, 1));
  EXPECT_TRUE(app.plays("kartu").empty());
}

TEST_F(MemoryGame, CardsAnswerTouchesOnlyThreeSecondsAfterTheLayout) {
  app.at(kLayout + 3.0 - kFrame);
  app.tap(cardAt(app, 0));
  app.wait(0.8);
  EXPECT_TRUE(app.plays("kartu").empty());
  EXPECT_FALSE(cards(app)[0].faceUp);

  app.tap(cardAt(app, 0));
  app.wait(0.8);
  EXPECT_EQ(app.plays("kartu").size(), 1u);
  EXPECT_TRUE(cards(app)[0].faceUp);
}

TEST_F(MemoryGame, RightPairStaysFaceUpAndScoresTen) {
  auto pairs = pairsOnBoard(app, kLayout);
  app.at(kLayout + 3.8);
  auto [a, b] = pairs.front();
  double judged = turnPair(app, a, b);
  EXPECT_EQ(score(), "0010");
  EXPECT_TRUE(cards(app)[a].faceUp);
  EXPECT_TRUE(cards(app)[b].faceUp);
  ASSERT_EQ(app.plays("star").size(), 1u);
  EXPECT_NEAR(app.plays("star")[0], judged, kFrame);
}

TEST_F(MemoryGame, WrongPairTurnsBackAndTouchesReturnAfterIt) {
  auto pairs = pairsOnBoard(app, kLayout);
  app.at(kLayout + 3.8);
  int first = pairs.front().first;
  int second = otherThanTwin(pairs, first);
  app.tap(cardAt(app, first));
  app.wait(0.7);
  // The turning back is timed from the second touch: judged at 0.7 s, touches open again at 1.1 s.
  double touched = app.now();
  app.tap(cardAt(app, second));

  app.at(touched + 0.7 - kFrame);
  EXPECT_TRUE(app.plays("kartu_back").empty());
  app.at(touched + 0.7);
  ASSERT_EQ(app.plays("kartu_back").size(), 1u);

  // Picks a card that is still face down. With pairs (0, 1) and (2, 3), first is 0 and second is
  // 2, so third is 3.
  int third = pairs.back().first == first || pairs.back().first == second ? pairs.back().second
                                                                          : pairs.back().first;
  app.at(touched + 1.1 - kFrame);
  size_t turnsBefore = app.plays("kartu").size();
  app.tap(cardAt(app, third));
  EXPECT_EQ(app.plays("kartu").size(), turnsBefore);

  app.at(touched + 1.1);
  EXPECT_FALSE(cards(app)[first].faceUp);
  EXPECT_FALSE(cards(app)[second].faceUp);
  EXPECT_EQ(cards(app)[second].scale, engine::Vec2(1, 1));
  // The same touch now counts; exactly one more turn also shows that the refused touch was not
  // kept for later.
  app.tap(cardAt(app, third));
  app.wait(kFrame);
  EXPECT_EQ(app.plays("kartu").size(), turnsBefore + 1);
  EXPECT_EQ(score(), "0000");
}

TEST_F(MemoryGame, TheCardTurnedThisTurnCannotBeTouchedAgain) {
  auto pairs = pairsOnBoard(app, kLayout);
  app.at(kLayout + 3.8);
  auto [a, b] = pairs.front();
  app.tap(cardAt(app, a));
  app.wait(0.7);
  app.tap(cardAt(app, a));
  app.wait(0.7);
  EXPECT_EQ(app.plays("kartu").size(), 1u);
  EXPECT_TRUE(cards(app)[a].faceUp);

  app.tap(cardAt(app, b));
  app.wait(0.7);
  EXPECT_EQ(score(), "0010");
}

// The boards hold 2 + 3 + 4 + 6 + 9 = 24 pairs, and 10 points for each pair make 240.
TEST_F(MemoryGame, FiveBoardsMakeARunOf240) {
  const size_t sizes[] = {4, 6, 8, 12, 18};
  double boardStart = kLayout;
  for (int stage = 0; stage < 5; ++stage) {
    app.at(boardStart);
    ASSERT_EQ(cards(app).size(), sizes[stage]) << "board " << stage + 1;
    boardStart = clearBoard(app, boardStart);
    if (stage == 3) {
      std::vector<Card> fifth = cards(app);
      ASSERT_EQ(fifth.size(), 18u);
      EXPECT_EQ(fifth[0].pos, engine::Vec2(137, 584));
      EXPECT_EQ(fifth[17].pos, engine::Vec2(887, 224));
      EXPECT_EQ(fifth[0].scale, engine::Vec2(0.6f, 0.6f));
    }
  }
  auto replaces = app.replaces();
  ASSERT_EQ(replaces.size(), 1u);
  EXPECT_EQ(replaces[0]["to"], "SceneResult");
  EXPECT_EQ(replaces[0]["transition"], "tiles-bl-tr");
  EXPECT_EQ(replaces[0]["duration"], 1.0);
  EXPECT_NEAR(replaces[0]["t"].get<double>(), boardStart, kFrame);
  EXPECT_EQ(GlobalVar::resultsGame, 4);
  EXPECT_EQ(GlobalVar::resultsScore, 240);
  EXPECT_EQ(GlobalVar::resultsType, 1);
  // boardStart now holds the time the last pair was judged, in seconds since the scene opened, and
  // the stars go by its whole seconds.
  EXPECT_EQ(GlobalVar::resultsStar, games::starsFromElapsed(static_cast<int>(boardStart)));
  EXPECT_EQ(app.plays("timering").size(), 1u);
}

TEST_F(MemoryGame, ASlowRunEarnsFewerStars) {
  double boardStart = kLayout;
  for (int stage = 0; stage < 4; ++stage) boardStart = clearBoard(app, boardStart);
  auto pairs = pairsOnBoard(app, boardStart);
  app.at(boardStart + 3.8);
  for (size_t p = 0; p + 1 < pairs.size(); ++p) turnPair(app, pairs[p].first, pairs[p].second);
  // The last pair is held back so that it is judged 1.4 s later, at about 121.9 s: the clock reads
  // 02:01, and 121 s lies in the four-star range from 100 to 149.
  app.at(120.5);
  app.tap(cardAt(app, pairs.back().first));
  app.wait(0.7);
  app.tap(cardAt(app, pairs.back().second));
  app.wait(0.6);
  EXPECT_EQ(app.labelIn("gfx/PanelTimer.png"), "02:01");
  app.wait(0.1);
  ASSERT_EQ(app.replaces().size(), 1u);
  EXPECT_EQ(GlobalVar::resultsStar, 4);
}

TEST_F(MemoryGame, HomeButtonEndingWithTheLastPairLeavesOnlyOnce) {
  double boardStart = kLayout;
  for (int stage = 0; stage < 4; ++stage) boardStart = clearBoard(app, boardStart);
  auto pairs = pairsOnBoard(app, boardStart);
  app.at(boardStart + 3.8);
  for (size_t p = 0; p + 1 < pairs.size(); ++p) turnPair(app, pairs[p].first, pairs[p].second);
  app.tap(cardAt(app, pairs.back().first));
  app.wait(0.7);
  app.tap(cardAt(app, pairs.back().second));
  // The home button leaves 0.5 s after its touch and the pair is judged 0.7 s after the second
  // card, so both fall due at the same moment.
  app.wait(0.2);
  app.tap({50, 718});
  app.wait(1);
  EXPECT_EQ(app.replaces().size(), 1u) << "the home button and the end of the run both left";
}

// One scripted run, played with relaxed play off and on: on every board the same two cards of
// different pictures are turned three times, then the board is cleared.
TEST(MemoryRelaxedPlay, RatesTheWrongPairsInsteadOfTheTime) {
  // Five boards with 3 wrong pairs make 15, the first count that costs a star, so relaxed play
  // gives 4 where the time gives 5.
  constexpr int kWrongPerBoard = 3;
  for (bool relaxed : {false, true}) {
    SCOPED_TRACE(relaxed ? "relaxed" : "as specified");
    srand48(7);
    GameApp app;
    app.open("SceneGame04", relaxed);
    double boardStart = kLayout;
    for (int stage = 0; stage < 5; ++stage) {
      auto pairs = pairsOnBoard(app, boardStart);
      app.at(boardStart + 3.8);
      for (int w = 0; w < kWrongPerBoard; ++w) {
        turnPair(app, pairs[0].first, pairs[1].first);
        app.wait(0.4);
      }
      for (auto [a, b] : pairs) boardStart = turnPair(app, a, b);
    }
    ASSERT_EQ(app.replaces().size(), 1u);
    EXPECT_EQ(app.replaces()[0]["to"], "SceneResult");
    EXPECT_EQ(GlobalVar::resultsScore, 240);
    EXPECT_LT(boardStart, 100) << "by the time, five stars";
    EXPECT_EQ(GlobalVar::resultsStar, relaxed ? games::starsFromWrongPairs(5 * kWrongPerBoard) : 5);
    EXPECT_EQ(app.plays("kartu_back").size(), 5u * kWrongPerBoard);
  }
}

TEST(MemoryStars, InRelaxedPlayFollowTheWrongPairs) {
  const std::pair<int, int> table[] = {{0, 5},  {14, 5}, {15, 4}, {24, 4}, {25, 3},
                                       {39, 3}, {40, 2}, {59, 2}, {60, 1}, {900, 1}};
  for (auto [wrong, stars] : table) EXPECT_EQ(games::starsFromWrongPairs(wrong), stars) << wrong;
}

// The limits are 100, 150, 200, 250 and 300 s, and unlike the wrong pairs the time can take the
// last star too.
TEST(MemoryStars, FollowTheElapsedSeconds) {
  const std::pair<int, int> table[] = {{0, 5},   {99, 5},  {100, 4}, {149, 4}, {150, 3}, {199, 3},
                                       {200, 2}, {249, 2}, {250, 1}, {299, 1}, {300, 0}, {5000, 0}};
  for (auto [seconds, stars] : table) {
    EXPECT_EQ(games::starsFromElapsed(seconds), stars) << seconds << " s";
  }
}

TEST_F(MemoryGame, ClockCountsUpInMinutesAndSeconds) {
  const std::pair<double, const char*> table[] = {{0, "00:00"},  {9, "00:09"},  {10, "00:10"},
                                                  {59, "00:59"}, {60, "01:00"}, {65, "01:05"},
                                                  {70, "01:10"}, {600, "10:00"}};
  for (auto [t, text] : table) {
    app.at(t);
    EXPECT_EQ(app.labelIn("gfx/PanelTimer.png"), text) << "at " << t << " s";
  }
}

TEST(MemoryGameExit, LeavingDuringThePreviewWritesNoResult) {
  for (bool byKey : {true, false}) {
    srand48(7);
    GameApp run;
    run.open("SceneGame04");
    // Values that a finished run does not write, so any write to the results would show.
    GlobalVar::resultsGame = 9;
    GlobalVar::resultsScore = 99;
    GlobalVar::resultsStar = 9;
    GlobalVar::resultsType = 9;
    // The preview runs from 1 s to 4.55 s, so this is in its midst; the scene is left 0.5 s later,
    // by key and by button alike.
    run.at(2.0);
    if (byKey) {
      run.back();
    } else {
      run.tap({50, 718});
    }
    run.at(2.5 - kFrame);
    EXPECT_TRUE(run.replaces().empty());
    run.at(2.5);
    auto replaces = run.replaces();
    ASSERT_EQ(replaces.size(), 1u);
    EXPECT_EQ(replaces[0]["to"], "SceneMenu");
    EXPECT_EQ(replaces[0]["transition"], "fade");
    EXPECT_EQ(replaces[0]["duration"], 1.0);
    EXPECT_EQ(run.plays("touch").size(), 1u);
    EXPECT_EQ(GlobalVar::resultsGame, 9);
    EXPECT_EQ(GlobalVar::resultsScore, 99);
    EXPECT_EQ(GlobalVar::resultsStar, 9);
    EXPECT_EQ(GlobalVar::resultsType, 9);
  }
}

}  // namespace
}  // namespace games_test
