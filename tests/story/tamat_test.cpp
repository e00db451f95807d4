// The end scene: its panel and figures, the closing tune and its 6.4 s opening, leaving for the
// menu by itself in auto-play or by the close button and the back key, and the speaking loop.
#include <gtest/gtest.h>

#include "near_time.h"
#include "services/audio/quelto_audio.h"

namespace story_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Points to tap, in the coordinates of the dump: kClose is the same point as the close button's
// "pos" in the first test.
constexpr engine::Vec2 kClose{970, 714};
constexpr engine::Vec2 kMascot{130, 200};
constexpr engine::Vec2 kGrandmother{866, 200};

// Each test gets its own StoryApp, opens the end scene through open, moves on with s.at and then
// reads the trace. Expected times are seconds from the scene's start.
struct EndScene : testing::Test {
  bool open(bool autoPlay, bool music = true) {
    if (!s.open("SceneTamat", {.autoPlay = autoPlay})) return false;
    // The music goes off only once the scene is open, so the tune has already started and has an
    // id that musicId can find.
    if (!music) QueltoAudio::setMusicEnabled(false);
    return true;
  }
  // Ids of the music started with that sound.
  int musicId(const std::string& sound) const {
    // The latest start counts when the sound was played more than once; -1 means it was not
    // played.
    auto played = s.app().audio("play", sound + ".ogg");
    return played.empty() ? -1 : played.back()["id"].get<int>();
  }
  bool stopped(int id) const {
    // Stops are matched by the id from the play event, so stopping another sound does not count.
    for (const auto& e : s.app().audio("stop")) {
      if (e["id"] == id) return true;
    }
    return false;
  }
  StoryApp s;
};

TEST_F(EndScene, ShowsThePanelTheMoralAndTheTwoFigures) {
  ASSERT_TRUE(open(false));
  // Labels come in tree order: the heading first, then the moral.
  auto labels = s.app().findNodes("type", "Label");
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]["text"], "Pesan Moral");
  EXPECT_EQ(labels[0]["font"], "fonts/ARLRDBD.TTF");
  EXPECT_EQ(labels[0]["fontSize"], 60);
  EXPECT_EQ(labels[0]["color"], (nlohmann::json{0, 68, 110}));
  EXPECT_EQ(labels[0]["pos"], (nlohmann::json{498, 550}));
  EXPECT_EQ(labels[1]["font"], "fonts/MarkerFelt.ttf");
  EXPECT_EQ(labels[1]["fontSize"], 30);
  EXPECT_EQ(labels[1]["color"], (nlohmann::json{0, 117, 191}));
  EXPECT_EQ(labels[1]["pos"], (nlohmann::json{498, 284}));
  EXPECT_NE(labels[1]["text"].get<std::string>().find('\n'), std::string::npos);

  auto background = s.app().findByFile("gfx/BackgroundNotif.jpg");
  ASSERT_TRUE(background);
  ASSERT_EQ((*background)["children"].size(), 2u);
  EXPECT_EQ((*background)["children"][0]["file"], "gfx/PanelTamat.png");
  EXPECT_EQ((*background)["children"][1]["file"], "gfx/Tamat.png");
  EXPECT_EQ((*background)["children"][1]["pos"], (nlohmann::json{512, 700}));

  auto mascot = s.app().findByFile("gfx/TamatNolu.png");
  ASSERT_TRUE(mascot);
  // The rect's x tells which frame is shown: 0 is the first, and one width further, 196, is frame
  // B. The grandmother's frames are 303 wide, so her frame B starts at x = 303.
  EXPECT_EQ((*mascot)["rect"], (nlohmann::json{0, 0, 196, 233}));
  auto grandmother = s.app().findByFile("gfx/TamatNenek.png");
  ASSERT_TRUE(grandmother);
  EXPECT_EQ((*grandmother)["rect"], (nlohmann::json{0, 0, 303, 345}));
  EXPECT_EQ((*grandmother)["anchor"], (nlohmann::json{0.5, 0.2}));
  EXPECT_NEAR((*grandmother)["rot"].get<double>(), 7, 0.5);  // one frame into its rocking
  EXPECT_EQ((*s.app().findByFile("gfx/ButtonClose.png"))["pos"], (nlohmann::json{970, 714}));
  for (const std::string& line : s.app().logLines()) {
    EXPECT_EQ(line.find("HILANG"), std::string::npos) << line;
  }
}

TEST_F(EndScene, TheFiguresIdleWithTheirFramesAndMovements) {
  ASSERT_TRUE(open(false));
  // A found node is a JSON copy of one moment, so these look it up again on each call; a stored
  // copy would keep its old position after s.at.
  auto mascot = [&] { return *s.app().findByFile("gfx/TamatNolu.png"); };
  auto grandmother = [&] { return *s.app().findByFile("gfx/TamatNenek.png"); };
  s.at(0.4);
  // The mascot is 30 above its resting height of 200 at 0.4 s and back down by 1.1 s.
  EXPECT_NEAR(mascot()["pos"][1].get<double>(), 230, 1);
  s.at(0.5);
  EXPECT_EQ(mascot()["rect"][0], 0);
  EXPECT_EQ(grandmother()["rect"][0], 303);  // frame B in 0.4 .. 0.6
  // She rocks between 7 and -7: near 7 one frame in, -7 at 0.5 s and 7 again at 1.45 s.
  EXPECT_NEAR(grandmother()["rot"].get<double>(), -7, 0.5);
  s.at(1.1);
  EXPECT_EQ(mascot()["rect"][0], 196);  // frame B in 1.0 .. 1.2
  EXPECT_NEAR(mascot()["pos"][1].get<double>(), 200, 1);
  s.at(1.45);
  EXPECT_NEAR(grandmother()["rot"].get<double>(), 7, 0.5);
  s.at(1.7);
  EXPECT_EQ(grandmother()["rect"][0], 0);
}

struct ScreenName {
  bool autoPlay;
  const char* name;
};

class EndSceneName : public testing::TestWithParam<ScreenName> {};

TEST_P(EndSceneName, FollowsTheReadingMode) {
  StoryApp s;
  ASSERT_TRUE(s.open("SceneTamat", {.autoPlay = GetParam().autoPlay}));
  bool logged = false;
  // One matching logScreen call is enough, whatever else is in the list; the argument is compared
  // only once the method has matched.
  for (const auto& e : s.app().events("java")) {
    logged = logged || (e["method"] == "logScreen" && e["args"][0] == GetParam().name);
  }
  EXPECT_TRUE(logged);
}

INSTANTIATE_TEST_SUITE_P(BothModes, EndSceneName,
                         testing::Values(ScreenName{true, "SceneTamat - AutoPlay"},
                                         ScreenName{false, "SceneTamat - Manual"}));

TEST_F(EndScene, InAutoPlayTheMenuOpensAfterTheOpeningAndTheFade) {
  ASSERT_TRUE(open(true));
  EXPECT_THAT(s.plays("sfx/tamat"), ElementsAre(Near(0)));
  // 6.3 s lies just before the opening ends at 6.4 s, and 7.5 s just after the 1 s fade that
  // follows, so the two checks enclose the whole change of scene.
  s.at(6.3);
  EXPECT_THAT(s.replaces(), IsEmpty());
  s.at(7.5);
  ASSERT_EQ(s.replaces().size(), 1u);
  EXPECT_THAT(s.replaces()[0]["t"].get<double>(), Near(6.4));
  EXPECT_EQ(s.replaces()[0]["to"], "SceneMenu");
  EXPECT_EQ(s.replaces()[0]["transition"], "fade");
  EXPECT_EQ(s.replaces()[0]["duration"], 1.0);
  bool menuRunning = false;
  for (const auto& e : s.app().events("running")) {
    if (e["name"] == "SceneMenu") {
      menuRunning = true;
      // These events carry the trace's own time, so the scene's creation time is taken off first.
      // The menu runs at 6.4 + 1.0 = 7.4 s, give or take a frame.
      EXPECT_NEAR(e["t"].get<double>() - s.created(), 7.4, kFrame + 1e-4);
    }
  }
  EXPECT_TRUE(menuRunning);
  // The theme starts only once the tune is no longer the background music.
  EXPECT_THAT(s.plays("sfx/theme"), ElementsAre(Near(6.4)));
}

TEST_F(EndScene, ClosingDuringTheOpeningStopsTheTuneAndStartsTheTheme) {
  ASSERT_TRUE(open(false));
  s.at(2);
  s.host().tap(kClose);
  EXPECT_THAT(s.plays("sfx/touch"), ElementsAre(Near(2)));
  s.at(2.6);
  ASSERT_EQ(s.replaces().size(), 1u);
  // The tap at 2 s leads to the replace 0.5 s later. The theme starts at that same moment, as the
  // tune has to give way to it early.
  EXPECT_THAT(s.replaces()[0]["t"].get<double>(), Near(2.5));
  EXPECT_TRUE(stopped(musicId("sfx/tamat")));
  EXPECT_THAT(s.plays("sfx/theme"), ElementsAre(Near(2.5)));
  EXPECT_TRUE(s.app().audio("play", "sfx/theme.ogg")[0]["loop"].get<bool>());
}

TEST_F(EndScene, ClosingDuringTheOpeningWithTheMusicOffStartsNoTheme) {
  // The second argument turns the music off: the tune must still be stopped on closing, but no
  // theme may follow it.
  ASSERT_TRUE(open(false, false));
  s.at(1);
  s.host().tap(kClose);
  s.at(2);
  ASSERT_EQ(s.replaces().size(), 1u);
  EXPECT_TRUE(stopped(musicId("sfx/tamat")));
  EXPECT_THAT(s.plays("sfx/theme"), IsEmpty());
}

TEST_F(EndScene, ClosingLaterLeavesTheRunningThemeAlone) {
  ASSERT_TRUE(open(false));
  // By 8 s the opening is over and the theme has played since 6.4 s, so closing must neither stop
  // it nor start it a second time.
  s.at(8);
  EXPECT_THAT(s.plays("sfx/theme"), ElementsAre(Near(6.4)));
  const int theme = musicId("sfx/theme");
  s.host().tap(kClose);
  s.at(9);
  ASSERT_EQ(s.replaces().size(), 1u);
  EXPECT_THAT(s.replaces()[0]["t"].get<double>(), Near(8.5));
  EXPECT_FALSE(stopped(theme));
  EXPECT_EQ(s.plays("sfx/theme").size(), 1u);
}

TEST_F(EndScene, TheBackKeyBouncesTheCloseButtonAndWaitsBeforeLeaving) {
  ASSERT_TRUE(open(false));
  s.at(2);
  // The Menu key goes first as a control: it must stay silent, so the touch sound that follows can
  // only come from the Back key.
  s.host().key(engine::KeyCode::Menu);
  EXPECT_THAT(s.plays("sfx/touch"), IsEmpty());
  s.host().key(engine::KeyCode::Back);
  EXPECT_THAT(s.plays("sfx/touch"), ElementsAre(Near(2)));
  s.at(2.15);
  EXPECT_NEAR((*s.app().findByFile("gfx/ButtonClose.png"))["scale"][0].get<double>(), 1.3, 0.03);
  s.at(2.9);
  // The back key takes 1 s to leave where a tap takes 0.5 s: pressed at 2 s, it has replaced
  // nothing at 2.9 s and does so at 3.0 s.
  EXPECT_THAT(s.replaces(), IsEmpty());
  s.at(3.1);
  ASSERT_EQ(s.replaces().size(), 1u);
  EXPECT_THAT(s.replaces()[0]["t"].get<double>(), Near(3.0));
}

TEST_F(EndScene, TheFiguresDoNotSpeakAgainWithinTheirLine) {
  ASSERT_TRUE(open(false));
  // The taps at 1.5 and 2.1 s fall within the lines begun at 1.0 s and are ignored; at 2.3 s both
  // figures speak again. Both start at the same times, so one speaking does not silence the other.
  for (double t : {1.0, 1.5, 2.1, 2.3}) {
    s.at(t);
    s.host().tap(kMascot);
    s.host().tap(kGrandmother);
  }
  EXPECT_THAT(s.plays("sfx/tamat_bye"), ElementsAre(Near(1.0), Near(2.3)));
  EXPECT_THAT(s.plays("sfx/tamat_nenek"), ElementsAre(Near(1.0), Near(2.3)));
}

TEST_F(EndScene, InManualModeTheFiguresSpeakInTurnAfterTheOpening) {
  ASSERT_TRUE(open(false));
  // The mascot speaks 2 s after the 6.4 s opening, at 8.4 s, and the grandmother 2 s later, at
  // 10.4 s. The round repeats every 6.5 s: 14.9 and 16.9, then 21.4. Her next turn, at 23.4 s,
  // lies just past the end of this test.
  s.at(23);
  EXPECT_THAT(s.plays("sfx/tamat_bye"), ElementsAre(Near(8.4), Near(14.9), Near(21.4)));
  EXPECT_THAT(s.plays("sfx/tamat_nenek"), ElementsAre(Near(10.4), Near(16.9)));
  // Without auto-play the scene does not leave by itself.
  EXPECT_THAT(s.replaces(), IsEmpty());
}

}  // namespace
}  // namespace story_test
