// The page template on a few pages: the narration timeline and its switches, auto-play, the
// buttons and the back key, and how taps find the characters.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/custom_var.h"
#include "near_time.h"

namespace story_test {
namespace {

using testing::ElementsAre;

// The switches' places while the panel is shown. With the panel hidden they stand 120 higher, at y
// 710, and the tests that open a page that way tap there.
constexpr engine::Vec2 kVoiceShown{870, 590};
constexpr engine::Vec2 kNarationShown{970, 590};

engine::Vec2 posOf(const nlohmann::json& node) { return {node["pos"][0], node["pos"][1]}; }
bool isRed(const nlohmann::json& label) { return label["color"] == nlohmann::json{255, 0, 0}; }
bool isBlack(const nlohmann::json& label) { return label["color"] == nlohmann::json{0, 0, 0}; }

// "home", "previous", "next" (a tap on the button) or "back key".
void leaveBy(StoryApp& s, const std::string& how) {
  if (how == "back key") {
    s.host().key(engine::KeyCode::Back);
    return;
  }
  // The coordinates are the buttons' places on the page. A word other than the ones listed taps
  // the next button.
  s.host().tap(how == "home"       ? engine::Vec2{47, 710}
               : how == "previous" ? engine::Vec2{50, 45}
                                   : engine::Vec2{974, 45});
}

// Gives the number of the red line from 1 to 4, 0 if none is red and -1 if several are. Once -1,
// the value stays so, since it counts as true for each further red line.
int redLine(const StoryApp& s) {
  auto lines = s.lines();
  int red = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (isRed(lines[i])) red = red ? -1 : static_cast<int>(i) + 1;
  }
  return red;
}

TEST(StoryTimeline, SpeaksTheFourLinesOnItsDelaysAndEndsOnTheVoiceOffPicture) {
  StoryApp s;
  ASSERT_TRUE(s.openPage(1, {.playVoice = true}));
  EXPECT_THAT(s.plays("sfx/07Backsound"), ElementsAre(Near(0)));
  // Well past the end of page 1's timeline at 23.8 s, so each list below holds all the plays there
  // will be.
  s.at(30);
  EXPECT_THAT(s.plays("voice_id/1_1"), ElementsAre(Near(0.5)));
  EXPECT_THAT(s.plays("voice_id/1_2"), ElementsAre(Near(6.3)));
  EXPECT_THAT(s.plays("voice_id/1_3"), ElementsAre(Near(11.0)));
  EXPECT_THAT(s.plays("voice_id/1_4"), ElementsAre(Near(17.0)));
  // Outside auto-play the end of the timeline turns nothing: line 4 black, the switch off.
  EXPECT_TRUE(s.replaces().empty());
  EXPECT_EQ(redLine(s), 0);
  EXPECT_EQ(s.voiceSwitch()["state"], 1);
}

TEST(StoryTimeline, ColoursTheSpokenLineRedAndKeepsItsVoiceId) {
  StoryApp s;
  ASSERT_TRUE(s.openPage(1, {.playVoice = true}));
  s.at(0.4);
  EXPECT_EQ(redLine(s), 0);
  s.at(1);
  EXPECT_EQ(redLine(s), 1);
  EXPECT_GT(s.page()->voiceId(1), 0);
  // A line that has not been spoken yet has voice id 0.
  EXPECT_EQ(s.page()->voiceId(2), 0);
  s.at(7);
  EXPECT_EQ(redLine(s), 2);
  s.at(17.5);
  EXPECT_EQ(redLine(s), 4);
  s.at(23.7);
  EXPECT_EQ(redLine(s), 4);
  s.at(23.9);
  EXPECT_EQ(redLine(s), 0);
}

TEST(StoryTimeline, WithTheVoiceOffAtCreationWaitsForTheSwitch) {
  StoryApp s;
  ASSERT_TRUE(s.openPage(1, {.playVoice = false}));
  EXPECT_EQ(s.voiceSwitch()["state"], 1);
  s.at(30);
  EXPECT_TRUE(s.plays("voice_id/1_1").empty());
  EXPECT_EQ(redLine(s), 0);

  s.host().tap(kVoiceShown);
  EXPECT_EQ(s.voiceSwitch()["state"], 0);
  EXPECT_TRUE(CustomVar::playVoice);
  s.at(37);
  EXPECT_THAT(s.plays("voice_id/1_1"), ElementsAre(Near(30.5)));
  EXPECT_THAT(s.plays("voice_id/1_2"), ElementsAre(Near(36.3)));
}

TEST(StoryTimeline, AutoPlayWithoutTheVoiceNeverTurnsThePage) {
  StoryApp s;
  ASSERT_TRUE(s.openPage(1, {.autoPlay = true, .playVoice = false, .showNaration = false}));
  // Page 1 would turn at 23.8 s with the voice on. The turn belongs to the narration's timeline,
  // which does not run here.
  s.at(40);
  EXPECT_TRUE(s.replaces().empty());
  EXPECT_TRUE(s.plays("voice_id/1_1").empty());
}

TEST(StoryTimeline, TurningTheVoiceOffAndOnRestartsTheTimeline) {
  StoryApp s;
  ASSERT_TRUE(s.openPage(1, {.playVoice = true}));
  s.at(1);
  const int firstLine = s.page()->voiceId(1);
  s.host().tap(kVoiceShown);  // off: the line being spoken stops
  EXPECT_FALSE(CustomVar::playVoice);
  ASSERT_FALSE(s.app().audio("stop").empty());
  EXPECT_EQ(s.app().audio("stop").back()["id"], firstLine);
  s.at(2);
  s.host().tap(kVoiceShown);  // on: a new timeline from line 1
  s.at(25.7);
  EXPECT_THAT(s.plays("voice_id/1_1"), ElementsAre(Near(0.5), Near(2.5)));
  EXPECT_THAT(s.plays("voice_id/1_2"), ElementsAre(Near(8.3)));
  EXPECT_EQ(s.voiceSwitch()["state"], 0);
  s.at(25.9);
  EXPECT_EQ(s.voiceSwitch()["state"], 1);
}

TEST(StoryTimeline, VoiceOffInAutoPlayOnPage7SilencesTheLinesButThePageStillTurns) {
  StoryApp s;
  ASSERT_TRUE(s.openPage(7, {.autoPlay = true, .playVoice = true, .showNaration = false}));
  // Page 7 keeps the voice switch visible in auto-play, whereas page 1 hides it.
  EXPECT_TRUE(s.voiceSwitch()["visible"].get<bool>());
  s.at(8);
  EXPECT_EQ(redLine(s), 2);
  // The voice switch in its raised place, as this page was opened with the panel hidden.
  s.host().tap({870, 710});
  s.at(26);
  EXPECT_EQ(redLine(s), 2);  // the red line stays red
  EXPECT_TRUE(s.plays("voice_id/7_3").empty());
  EXPECT_TRUE(s.plays("voice_id/7_4").empty());
  s.at(27);
  ASSERT_EQ(s.replaces().size(), 1u);
  EXPECT_THAT(s.replaces()[0]["t"].get<double>(), Near(26.1));
  EXPECT_EQ(s.replaces()[0]["to"], "SceneRead08");
  EXPECT_TRUE(CustomVar::playVoice);  // auto-play turns it back on for the next page
}

TEST(StoryAutoPlay, HidesTheVoiceSwitchAndTurnsForwardAtTheEndOfTheTimeline) {
  StoryApp s;
  ASSERT_TRUE(s.openPage(1, {.autoPlay = true, .playVoice = true, .showNaration = false}));
  EXPECT_FALSE(s.voiceSwitch()["visible"].get<bool>());
  s.at(23.7);
  EXPECT_TRUE(s.replaces().empty());
  s.at(24);
  const auto replaces = s.replaces();
  ASSERT_EQ(replaces.size(), 1u);
  const nlohmann::json& turn = replaces[0];
  EXPECT_THAT(turn["t"].get<double>(), Near(23.8));
  EXPECT_EQ(turn["to"], "SceneRead02");
  EXPECT_EQ(turn["transition"], "pagecurl-forward");
  EXPECT_EQ(turn["duration"], 1.0);
  // The last depth test event must leave it on, as this turn is a page curl. The turns that fade
  // leave it off.
  auto depth = s.app().events("depthtest");
  ASSERT_FALSE(depth.empty());
  EXPECT_TRUE(depth.back()["on"].get<bool>());
}

// A press in the last half second of the narration in auto-play: the bounce ends after the
// timeline would have turned the page, and the page goes where the child asked.
TEST(StoryAutoPlay, APressAsTheNarrationEndsGoesWhereTheChildAsked) {
  struct Case {
    const char* how;
    const char* to;
  };
  const Case cases[] = {{"home", "SceneMenu"},
                        {"back key", "SceneMenu"},
                        {"previous", "SceneMenu"},
                        {"next", "SceneRead02"}};
  for (const Case& c : cases) {
    StoryApp s;
    ASSERT_TRUE(s.openPage(1, {.autoPlay = true, .playVoice = true, .showNaration = false}));
    // The bounce takes half a second, so the press acts at 23.9 s, just after the timeline's own
    // turn was due at 23.8.
    s.at(23.4);
    leaveBy(s, c.how);
    s.at(25);
    const auto replaces = s.replaces();
    // A single replacement shows that the timeline's turn gave way to the press. For "next" both
    // lead to the same page, and only the time, 23.9 and not 23.8, tells them apart.
    ASSERT_EQ(replaces.size(), 1u) << c.how;
    EXPECT_EQ(replaces[0]["to"].get<std::string>(), c.to) << c.how;
    EXPECT_THAT(replaces[0]["t"].get<double>(), Near(23.9)) << c.how;
  }
}

// One way of leaving a page and what must follow from it.
struct Leaving {
  int page;
  const char* how;  // "home", "previous", "next" or "back key"
  const char* to;
  const char* transition;
  bool depthTest;
};

class StoryLeaving : public testing::TestWithParam<Leaving> {};

TEST_P(StoryLeaving, BouncesThenReplacesThePage) {
  const Leaving& c = GetParam();
  StoryApp s;
  ASSERT_TRUE(s.openPage(c.page, {.playVoice = true}));
  s.at(2);
  leaveBy(s, c.how);
  EXPECT_THAT(s.plays("sfx/touch"), ElementsAre(Near(2)));
  // The page is replaced when the half-second bounce ends, at 2.5 s: nothing yet at 2.45, done by
  // 2.6.
  s.at(2.45);
  EXPECT_TRUE(s.replaces().empty());
  s.at(2.6);
  const auto replaces = s.replaces();
  ASSERT_EQ(replaces.size(), 1u);
  const nlohmann::json& turn = replaces[0];
  EXPECT_THAT(turn["t"].get<double>(), Near(2.5));
  EXPECT_EQ(turn["to"], c.to);
  EXPECT_EQ(turn["transition"], c.transition);
  EXPECT_EQ(turn["duration"], 1.0);
  auto depth = s.app().events("depthtest");
  ASSERT_FALSE(depth.empty());
  EXPECT_EQ(depth.back()["on"].get<bool>(), c.depthTest);
  // The page's voice and background sound stop before the next scene starts.
  bool backgroundStopped = false;
  for (const auto& e : s.app().audio("stop")) {
    // The event's time is turned into page time. The limit of 2.4 s lies just before the
    // replacement at 2.5, so a stop from earlier in the narration does not count.
    backgroundStopped = backgroundStopped || e.value("t", 0.0) - s.created() > 2.4;
  }
  EXPECT_TRUE(backgroundStopped);
}

// Turns between pages curl, with the depth test on; turns to any other scene fade, with it off.
// The ends of the book are covered too: page 1 has no page before it and goes to the menu, and
// page 12 goes on to SceneTamat.
INSTANTIATE_TEST_SUITE_P(
    HomePreviousNext, StoryLeaving,
    testing::Values(Leaving{1, "previous", "SceneMenu", "fade", false},
                    Leaving{1, "home", "SceneMenu", "fade", false},
                    Leaving{1, "back key", "SceneMenu", "fade", false},
                    Leaving{1, "next", "SceneRead02", "pagecurl-forward", true},
                    Leaving{5, "previous", "SceneRead04", "pagecurl-backward", true},
                    Leaving{9, "back key", "SceneMenu", "fade", false},
                    Leaving{12, "previous", "SceneRead11", "pagecurl-backward", true},
                    Leaving{12, "next", "SceneTamat", "fade", false}));

TEST(StoryButtons, TheBackKeyBouncesTheHomeButton) {
  StoryApp s;
  ASSERT_TRUE(s.openPage(3, {.playVoice = true}));
  s.at(1);
  s.host().key(engine::KeyCode::Back);
  // Caught while the button is enlarged, 0.15 s into the bounce.
  s.at(1.15);
  auto buttons = s.app().findNodes("type", "ImageButton");
  ASSERT_FALSE(buttons.empty());
  // Stays null unless a button stands at the home button's place, which the assertion after the
  // loop checks before the scale is read.
  nlohmann::json home;
  for (const auto& b : buttons) {
    if (posOf(b) == engine::Vec2{47, 710}) home = b;
  }
  ASSERT_FALSE(home.is_null());
  EXPECT_NEAR(home["scale"][0].get<double>(), 1.3, 0.03);
}

TEST(StoryTouches, InAutoPlayTapsStartNoCharacterButTheButtonsWork) {
  StoryApp s;
  ASSERT_TRUE(s.openPage(1, {.autoPlay = true, .playVoice = true, .showNaration = false}));
  s.at(0.5);
  s.host().tap({590, 250});  // the king, not yet his turn
  // Just before the king's own turn at 5.6 s. Had the tap at 0.5 started him, his laugh would be
  // in the trace by now.
  s.at(5.5);
  EXPECT_TRUE(s.plays("sfx/01RajaTertawa").empty());
  // The cycle reaches the king after the eagle, the fruit and the seller: 1.2 + 2.5 + 1.9 s.
  s.at(6);
  EXPECT_THAT(s.plays("sfx/01RajaTertawa"), ElementsAre(Near(5.6)));
  // The narration switch in its raised place, as the panel is hidden. The tap flips showNaration
  // from false to true.
  s.host().tap({970, 710});
  EXPECT_TRUE(CustomVar::showNaration);
}

TEST(StoryTouches, OnPage4TapsInAutoPlayStartASecondChain) {
  StoryApp s;
  ASSERT_TRUE(s.openPage(4, {.autoPlay = true, .playVoice = true, .showNaration = false}));
  s.at(0.5);
  s.host().tap({950, 350});  // the iguana
  // On this page a tap does start a character during auto-play, unlike on page 1.
  EXPECT_FALSE(s.page()->isReady("Bunglon"));
  s.at(4);
  EXPECT_THAT(s.plays("sfx/04KadalMerayap"), ElementsAre(Near(0.5)));
  // The iguana ends at 3.0 s and starts the skunk, which the first chain started at 0.
  EXPECT_THAT(s.plays("sfx/04SigungKentut"), ElementsAre(Near(0.3), Near(3.3)));
}

TEST(StoryTouches, OnPage4AChainPassesOverACharacterTheOtherKeepsBusy) {
  StoryApp s;
  // With the voice off there is no narration timeline to turn the page, yet the characters' chains
  // still run.
  ASSERT_TRUE(s.openPage(4, {.autoPlay = true, .playVoice = false, .showNaration = false}));
  s.at(0.5);
  s.host().tap({293, 434});  // the standing guard, busy until 2.2 s
  // The first chain's skunk ends at 2.1 s: it passes over the busy guard to the crouching one;
  // the guard's own chain then passes over him to the bundle.
  s.at(3);
  EXPECT_THAT(s.plays("sfx/04Pengawal2"), ElementsAre(Near(0.5)));
  EXPECT_THAT(s.plays("sfx/04PengawalMenunduki"), ElementsAre(Near(2.1)));
  EXPECT_THAT(s.plays("sfx/04Buntelan"), ElementsAre(Near(2.2)));
}

// However fast a child taps in auto-play, each character acts once at a time, as when reading by
// oneself: its sound never starts again before its animation has ended.
TEST(StoryTouches, OnPage4TapsInAutoPlayPileUpNoSounds) {
  // A character's rectangle, the sound that marks its start and the least time that must pass
  // between two of those sounds.
  struct Character {
    engine::Rect hit;
    const char* sound;
    double seconds;  // how long its animation lasts
  };
  const Character characters[] = {
      {{5, 162, 200, 100}, "sfx/04SigungKentut", 2.1},
      {{238, 279, 110, 310}, "sfx/04Pengawal2", 1.7},
      {{363, 118, 138, 235}, "sfx/04PengawalMenunduki", 1.8},
      {{511, 176, 103, 111}, "sfx/04Buntelan", 1.3},
      {{623, 137, 121, 265}, "sfx/04Permaisuri2", 2.9},
      {{683, 426, 74, 75}, "sfx/04SeranggaTerbang", 3.6},
      {{899, 280, 116, 146}, "sfx/04KadalMerayap", 2.5},
  };
  StoryApp s;
  ASSERT_TRUE(s.openPage(4, {.autoPlay = true, .playVoice = true, .showNaration = false}));
  // Twenty seconds at 60 frames a second. Each pass taps the centre of the next rectangle, so
  // every character is tapped again after seven passes, far sooner than the shortest animation of
  // 1.3 s ends.
  for (int frame = 0; frame < 20 * 60; ++frame) {
    const engine::Rect& r = characters[frame % 7].hit;
    s.host().tap({r.minX() + r.size.width / 2, r.minY() + r.size.height / 2});
    s.host().advanceFrames(1);
  }
  for (const Character& c : characters) {
    std::vector<double> starts = s.plays(c.sound);
    ASSERT_GE(starts.size(), 2u) << c.sound;
    // The smallest gap between neighbouring starts. At least two starts are needed to have a gap,
    // which the assertion above makes sure of.
    double closest = starts[1] - starts[0];
    for (size_t i = 2; i < starts.size(); ++i)
      closest = std::min(closest, starts[i] - starts[i - 1]);
    // Half a frame allows for rounding, while a restart one whole frame early still fails.
    EXPECT_GE(closest, c.seconds - kFrame / 2) << c.sound;
  }
  // Counts the sounds playing at once: a play adds one, a stop or a natural end takes one away,
  // and other operations leave the count alone. The sounds named below come to 8 + 1 + 1 = 10,
  // which leaves room for two more.
  int playing = 0, peak = 0;
  for (const nlohmann::json& e : s.app().events("audio")) {
    const std::string op = e.value("op", "");
    playing += op == "play" ? 1 : op == "stop" || op == "end" ? -1 : 0;
    peak = std::max(peak, playing);
  }
  // The seven characters and the sword, a voice line and the background, and room for a sound
  // that outlasts its animation.
  EXPECT_LE(peak, 12);
}

TEST(StoryTouches, ABusyCharacterPassesTheTapToTheNextInHitOrder) {
  StoryApp s;
  ASSERT_TRUE(s.openPage(7, {.playVoice = false}));
  // (524, 120) lies on the edge of both the hero's and the worm's rectangles.
  s.at(1);
  s.host().tap({524, 120});
  // The hero comes first in hit order and takes the first tap. The second, at the same point while
  // he is busy, falls through to the worm.
  EXPECT_FALSE(s.page()->isReady("Bayuseta"));
  EXPECT_TRUE(s.page()->isReady("Cacing"));
  s.at(1.5);
  s.host().tap({524, 120});
  EXPECT_FALSE(s.page()->isReady("Cacing"));
  s.at(2);
  s.host().tap({524, 120});  // both busy: nothing
  // Long enough for both animations to end, so a tap that had been stored at 2 s and played later
  // would show as an extra sound.
  s.at(6);
  EXPECT_THAT(s.plays("sfx/07BayusetaMelemparJagung"), ElementsAre(Near(1)));
  EXPECT_THAT(s.plays("sfx/07CacingMasukDalam Tanah"), ElementsAre(Near(1.5)));
  EXPECT_TRUE(s.page()->isReady("Bayuseta"));
  EXPECT_TRUE(s.page()->isReady("Cacing"));
}

TEST(StoryTouches, TheLongestAnimationIgnoresTapsUntilItEnds) {
  StoryApp s;
  ASSERT_TRUE(s.openPage(10, {.playVoice = false}));
  s.at(1);
  s.host().tap({240, 400});
  s.at(5);
  s.host().tap({240, 400});
  // The animation lasts a little over 13 s: begun at 1, it still runs at 14.0 and is over by 14.2.
  // The tap at 5 must neither restart nor lengthen it.
  s.at(14.0);
  EXPECT_FALSE(s.page()->isReady("Raja"));
  s.at(14.2);
  EXPECT_TRUE(s.page()->isReady("Raja"));
  s.host().tap({240, 400});
  s.at(16);
  // The sound comes 1.2 s into the animation, so the taps at 1 and 14.2 give 2.2 and 15.4, and the
  // ignored tap gives nothing.
  EXPECT_THAT(s.plays("sfx/10DapetHarta"), ElementsAre(Near(2.2), Near(15.4)));
}

// Where everything that slides must stand for one setting of showNaration. Hidden, the panel and
// its lines are 129 higher (704 to 833, 747 to 876), the two switches 120 higher (590 to 710).
struct Places {
  bool shown;
  engine::Vec2 panel, line1, line4, voice, naration;
  int narationState;
};

class StoryPanel : public testing::TestWithParam<Places> {};

TEST_P(StoryPanel, StandsWhereTheNarrationSwitchSays) {
  const Places& c = GetParam();
  StoryApp s;
  // The page is opened with the setting already made, so the places are checked at once, without a
  // slide.
  ASSERT_TRUE(s.openPage(2, {.playVoice = false, .showNaration = c.shown}));
  ASSERT_EQ(s.lines().size(), 4u);
  EXPECT_EQ(posOf(*s.app().findByFile("gfx/PanelStory.png")), c.panel);
  EXPECT_EQ(posOf(s.lines()[0]), c.line1);
  EXPECT_EQ(posOf(s.lines()[3]), c.line4);
  EXPECT_EQ(posOf(s.voiceSwitch()), c.voice);
  EXPECT_EQ(posOf(s.narationSwitch()), c.naration);
  EXPECT_EQ(s.narationSwitch()["state"], c.narationState);
  for (const auto& line : s.lines()) EXPECT_TRUE(isBlack(line));
}

INSTANTIATE_TEST_SUITE_P(
    ShownAndHidden, StoryPanel,
    testing::Values(Places{true, {558, 704}, {558, 747}, {558, 669}, {870, 590}, {970, 590}, 1},
                    Places{false, {558, 833}, {558, 876}, {558, 798}, {870, 710}, {970, 710}, 0}));

TEST(StoryPanelSlide, TappingTheSwitchAgainReversesFromWhereverItIs) {
  StoryApp s;
  ASSERT_TRUE(s.openPage(1, {.playVoice = false, .showNaration = true}));
  // Looks the panel up anew on each call, so it gives the present height and not the one at the
  // start of the test.
  auto panelY = [&] { return (*s.app().findByFile("gfx/PanelStory.png"))["pos"][1].get<double>(); };
  s.at(2);
  s.host().tap(kNarationShown);
  EXPECT_FALSE(CustomVar::showNaration);  // at once, before the slide ends
  s.at(2.5);
  // Halfway through a slide of one second: the panel has covered half of its 129, 704 + 64.5 =
  // 768.5, and the switch half of its 120, 590 + 60 = 650.
  EXPECT_NEAR(panelY(), 768.5, 1.5);
  engine::Vec2 switchNow = posOf(s.narationSwitch());
  EXPECT_NEAR(switchNow.y, 650, 1.5);
  // The switch moves with the slide, so it has to be tapped where it stands now.
  s.host().tap(switchNow);
  EXPECT_TRUE(CustomVar::showNaration);
  s.at(3.0);
  // The way back also takes a full second, though it is only half as long: after 0.5 s the panel
  // is midway between 768.5 and 704, at 736.25.
  EXPECT_NEAR(panelY(), 736.25, 1.5);
  s.at(3.6);
  // Compared exactly, since a finished slide must end on the very place and leave no remainder
  // from the reversal.
  EXPECT_EQ(panelY(), 704);
  EXPECT_EQ(posOf(s.lines()[0]), (engine::Vec2{558, 747}));
  EXPECT_EQ(posOf(s.voiceSwitch()), kVoiceShown);
  EXPECT_EQ(posOf(s.narationSwitch()), kNarationShown);
}

TEST(StoryPanelSlide, HidingDuringALineKeepsItRedOnTheMovingLabel) {
  StoryApp s;
  ASSERT_TRUE(s.openPage(1, {.playVoice = true, .showNaration = true}));
  s.at(1);
  s.host().tap(kNarationShown);
  s.at(1.5);
  nlohmann::json line1 = s.lines()[0];
  EXPECT_TRUE(isRed(line1));
  // Strictly between the shown and the hidden place, which proves that the label is still moving
  // when its colour is checked.
  EXPECT_GT(posOf(line1).y, 747);
  EXPECT_LT(posOf(line1).y, 876);
  s.at(2.1);
  EXPECT_TRUE(isRed(s.lines()[0]));
  EXPECT_EQ(posOf(s.lines()[0]), (engine::Vec2{558, 876}));
}

}  // namespace
}  // namespace story_test
