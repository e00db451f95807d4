// The result scene: stars one by one, the verdict or the score, and the two ways out.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/global_var.h"
#include "game_app.h"

namespace games_test {
namespace {

constexpr engine::Vec2 kPlayAgain{960, 690};
constexpr engine::Vec2 kMenu{65, 690};

// The results in GlobalVar are the scene's input and must be in place before it opens.
void openResult(GameApp& app, int game, int stars, int type, int score = 0) {
  GlobalVar::resultsGame = game;
  GlobalVar::resultsStar = stars;
  GlobalVar::resultsType = type;
  GlobalVar::resultsScore = score;
  app.open("SceneResult");
}

// Star k sounds at 1 + 0.5 * (k - 1) s: three stars give 1, 1.5 and 2. The fifth has a sound of
// its own, starall, at 3 s, so the list stops at four.
std::vector<double> starSchedule(int stars) {
  std::vector<double> times;
  for (int k = 1; k <= stars && k <= 4; ++k) times.push_back(1 + 0.5 * (k - 1));
  return times;
}

// Times are in seconds from the opening of the scene; an empty list means that the sound must not
// play.
struct Timetable {
  int stars;
  bool applause;
  std::vector<double> starSounds;
  std::vector<double> starAll;
  double final;  // the verdict sound and the buttons starting to grow
};

class ResultTimetable : public ::testing::TestWithParam<Timetable> {};

TEST_P(ResultTimetable, StarsVerdictAndButtonsFollowTheStarCount) {
  const Timetable& row = GetParam();
  GameApp app;
  openResult(app, 2, row.stars, 0);
  const double usable = row.final + 0.5;

  // Both buttons are tapped one frame before they are full size; the single touch sound counted
  // later shows that neither tap was taken.
  app.at(usable - kFrame);
  app.tap(kPlayAgain);
  app.tap(kMenu);
  EXPECT_TRUE(app.plays("touch").empty()) << "buttons still growing";

  EXPECT_EQ(app.plays("applause").size(), row.applause ? 1u : 0u);
  if (row.applause) {
    EXPECT_NEAR(app.plays("applause")[0], 0, kFrame);
  }
  // ASSERT_EQ leaves just this lambda when the sizes differ, which keeps the loop within both
  // lists; the test itself goes on.
  auto near = [](const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], kFrame);
  };
  near(app.plays("star"), row.starSounds);
  near(app.plays("starall"), row.starAll);
  for (int n = 1; n <= 5; ++n) {
    auto plays = app.plays("result" + std::to_string(n));
    // A row without stars matches no n, so all five verdict sounds are expected to be silent.
    near(plays, n == row.stars ? std::vector<double>{row.final} : std::vector<double>{});
  }

  app.at(usable);
  for (int n = 1; n <= 5; ++n) {
    nlohmann::json verdict = app.picture("gfx/ResultsHasil" + std::to_string(n) + ".png");
    float expected = n == row.stars ? 0.7f : 0.0f;
    EXPECT_NEAR(scaleOf(verdict).x, expected, 1e-4) << "verdict " << n;
  }
  app.tap(kPlayAgain);
  EXPECT_EQ(app.plays("touch").size(), 1u);
  app.wait(0.5);
  auto replaces = app.replaces();
  ASSERT_EQ(replaces.size(), 1u);
  EXPECT_EQ(replaces[0]["to"], "SceneGame02");
  EXPECT_EQ(replaces[0]["transition"], "fade");
  EXPECT_EQ(replaces[0]["duration"], 1.0);
}

// With no stars the buttons grow at once; with three the end comes at 2.5 s; with five the starall
// at 3 s moves it to 3.5 s.
INSTANTIATE_TEST_SUITE_P(StarCounts, ResultTimetable,
                         ::testing::Values(Timetable{0, false, {}, {}, 0},
                                           Timetable{3, true, starSchedule(3), {}, 2.5},
                                           Timetable{5, true, starSchedule(5), {3.0}, 3.5}),
                         [](const auto& info) {
                           return std::to_string(info.param.stars) + "Stars";
                         });

// Type 0 shows the verdict and type 1 the score. The label exists in both cases, so its visible
// flag is what tells them apart. By 4 s the verdict has finished growing.
TEST(ResultScene, ScoreIsShownUnpaddedOnlyForScoreResults) {
  for (int type : {0, 1}) {
    GameApp app;
    openResult(app, 4, 5, type, 240);
    app.at(4);
    auto labels = app.harness().findNodes("type", "Label");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]["text"], "240");
    EXPECT_EQ(labels[0]["visible"], type != 0) << "type " << type;
    nlohmann::json verdict = app.picture("gfx/ResultsHasil5.png");
    EXPECT_NEAR(scaleOf(verdict).x, type == 0 ? 0.7f : 0.0f, 1e-4) << "type " << type;
  }
}

TEST(ResultScene, ShowsThePictureOfTheGamePlayed) {
  GameApp app;
  openResult(app, 3, 1, 1);
  for (int g = 1; g <= 4; ++g) {
    nlohmann::json picture = app.picture("gfx/ButtonPermainan" + std::to_string(g) + ".png");
    EXPECT_EQ(picture["visible"], g == 3) << "game " << g;
  }
}

// 1.6 s lies between the second star at 1.5 s and the third at 2 s, when the buttons do not work
// yet. The key does not wait for them and leaves within a frame, without the 0.5 s that a button
// takes.
TEST(ResultScene, AKeyReleaseDuringTheStarsGoesStraightToTheMenu) {
  GameApp app;
  openResult(app, 1, 5, 1);
  app.at(1.6);
  app.back();
  app.wait(kFrame);
  auto replaces = app.replaces();
  ASSERT_EQ(replaces.size(), 1u);
  EXPECT_EQ(replaces[0]["to"], "SceneMenu");
  EXPECT_EQ(replaces[0]["transition"], "fade");
  EXPECT_NEAR(replaces[0]["t"].get<double>(), 1.6, kFrame);
  EXPECT_EQ(app.plays("touch").size(), 1u);
}

// However the scene closes, none of its sounds plays on into the next scene.
TEST(ResultScene, ItsSoundsStopWhicheverWayItCloses) {
  struct Case {
    const char* how;
    int stars;
    double at;
    std::optional<engine::Vec2> tap;  // a key release when none
    const char* to;
  };
  // With five stars the buttons work from 3.5 + 0.5 = 4 s, so those taps come as early as they
  // can.
  const Case cases[] = {
      {"a key during the applause", 1, 1.0, std::nullopt, "SceneMenu"},
      {"the menu button as the last star sounds", 5, 4.0, kMenu, "SceneMenu"},
      {"play again as the last star sounds", 5, 4.0, kPlayAgain, "SceneGame02"},
  };
  for (const Case& c : cases) {
    GameApp app;
    openResult(app, 2, c.stars, 0);
    app.at(c.at);
    if (c.tap) {
      app.tap(*c.tap);
    } else {
      app.back();
    }
    app.wait(0.6);
    const auto replaces = app.harness().replaces();
    ASSERT_EQ(replaces.size(), 2u) << c.how;  // the one that opened the result, and its close
    EXPECT_EQ(replaces[1]["to"], c.to) << c.how;
    const double closed = replaces[1]["t"].get<double>();
    // Filled by play id from both kinds of ending, being stopped and running out, since either
    // keeps a sound from reaching the next scene.
    std::map<int, double> ended;
    for (const char* op : {"stop", "end"}) {
      for (const auto& e : app.harness().audio(op))
        ended[e["id"].get<int>()] = e["t"].get<double>();
    }
    int played = 0;
    for (const auto& e : app.harness().audio("play")) {
      const std::string file = e.value("file", "");
      // The next scene's own sounds, and the click of the key, start as it opens.
      if (e["t"].get<double>() > closed - kFrame / 2) continue;
      ++played;
      // A sound without an entry never ended and fails. The half frame keeps endings in the
      // closing frame on the right side despite rounding.
      auto end = ended.find(e["id"].get<int>());
      EXPECT_TRUE(end != ended.end() && end->second <= closed + kFrame / 2)
          << c.how << ": " << file << " plays on into " << c.to;
    }
    // Without this a scene that played nothing would pass the loop above unnoticed.
    EXPECT_GT(played, 0) << c.how;
  }
}

// Two taps on a button in one frame, or a key while a button bounces: the scene is left once.
TEST(ResultScene, IsLeftOnce) {
  for (bool key : {false, true}) {
    GameApp app;
    openResult(app, 3, 0, 1);
    app.at(0.5);
    app.tap(kPlayAgain);
    if (key) {
      // The button would leave 0.5 s after its tap; the key comes 0.2 s after it, wins, and the
      // button's own exit must not follow.
      app.wait(0.2);
      app.back();
    } else {
      app.tap(kPlayAgain);
    }
    app.wait(1);
    auto replaces = app.replaces();
    ASSERT_EQ(replaces.size(), 1u) << (key ? "a key while the button bounces" : "two taps");
    EXPECT_EQ(replaces[0]["to"], key ? "SceneMenu" : "SceneGame03");
  }
}

TEST(ResultScene, PreloadsItsSoundsAndDropsThemWhenItCloses) {
  GameApp app;
  openResult(app, 1, 2, 1);
  const std::vector<std::string> sounds{"star",    "starall", "result1", "result2",
                                        "result3", "result4", "result5"};
  auto files = [&app](const std::string& op) {
    std::vector<std::string> out;
    for (const auto& event : app.harness().audio(op)) out.push_back(event.value("file", ""));
    return out;
  };
  std::vector<std::string> expected;
  expected.reserve(sounds.size());
  for (const auto& sound : sounds) expected.push_back("sfx/" + sound + ".ogg");
  // The lists are compared in order, so loading or dropping the sounds in another order fails too.
  EXPECT_EQ(files("preload"), expected);
  EXPECT_TRUE(files("uncache").empty());
  app.at(3);
  app.tap(kMenu);
  app.wait(0.5);
  EXPECT_EQ(files("uncache"), expected);
  ASSERT_EQ(app.replaces().size(), 1u);
  EXPECT_EQ(app.replaces()[0]["to"], "SceneMenu");
}

TEST(ResultScene, PlayAgainReopensTheGameJustPlayed) {
  // Game 5 has no scene: its tap must leave the result scene open, while 1 to 4 give SceneGame01
  // to SceneGame04.
  for (int game = 1; game <= 5; ++game) {
    GameApp app;
    openResult(app, game, 0, 1);
    app.at(0.5);
    app.tap(kPlayAgain);
    app.wait(0.5);
    auto replaces = app.replaces();
    if (game == 5) {
      EXPECT_TRUE(replaces.empty()) << "no such game";
      continue;
    }
    ASSERT_EQ(replaces.size(), 1u) << "game " << game;
    EXPECT_EQ(replaces[0]["to"], "SceneGame0" + std::to_string(game));
  }
}

}  // namespace
}  // namespace games_test
