// The home panel: opening, title and hero, music switch, the touch protocol and the back key.
#include <gtest/gtest.h>

#include "engine/io/settings_store.h"
#include "menu_app.h"
#include "test_files.h"

using menu_test::MenuApp;

namespace {

// One frame at 60 frames a second, the tolerance for times in the trace, because an event can land
// on the frame next to its exact time.
constexpr double kFrame = 1.0 / 60;

TEST(MenuHome, OpeningPlaysTheTitleJingleAndTheThemeAfterIt) {
  MenuApp menu;
  // The checks at 0.45 and 0.55 bracket the expected start at 0.5 s, so a jingle that came early
  // fails here even if it played once.
  menu.host().until(0.45);
  EXPECT_FALSE(menu.played("sfx/title.ogg"));
  menu.host().until(0.55);
  ASSERT_EQ(menu.app.audioPlays("sfx/title.ogg").size(), 1u);
  EXPECT_NEAR(menu.app.audioPlays("sfx/title.ogg")[0], 0.5, kFrame);
  menu.host().until(2.5);
  auto theme = menu.app.audioPlays("sfx/theme.ogg");
  ASSERT_EQ(theme.size(), 1u);
  // The title's end comes 1.9 s after the jingle's start, so the theme is due at 2.4 s and the run
  // to 2.5 is just past it.
  EXPECT_NEAR(theme[0], 0.5 + 1.9, kFrame);
}

TEST(MenuHome, ATouchWhileFrozenIsNotClaimedButItsPlaceIsKept) {
  MenuApp menu;
  // At 0.2 s the opening still holds the panel frozen, so neither the press nor the release on
  // Play may make a sound or open the chooser.
  menu.host().until(0.2);
  menu.host().down(menu_test::kPlay);
  menu.host().up(menu_test::kPlay);
  EXPECT_FALSE(menu.played("sfx/touch.ogg"));
  menu.host().until(2);
  // 1152 is the raised place of a panel, 768 above the 384 it has when it is down.
  EXPECT_DOUBLE_EQ(menu.panelY("gfx/TitlePilihPermainan.png"), 1152) << "no game chooser";

  // The next burst after the opening one goes where the last touch began.
  menu.host().until(2.5);
  menu.host().tap(menu_test::kTitle);
  auto bursts = menu.app.findNodes("type", "Particles");
  // Stops the test here if no burst exists, because back() on an empty list is undefined.
  ASSERT_FALSE(bursts.empty());
  EXPECT_EQ(bursts.back()["pos"], nlohmann::json::array({617, 630}));
}

TEST(MenuHome, TheTitleReplaysOnlyOnceItsAnimationHasEnded) {
  MenuApp menu;
  // 1.0 s lies between the jingle's start at 0.5 and its end at 2.4, so this tap must leave the
  // count at one. The tap at 2.5 comes after the end and must add the second play.
  menu.host().until(1.0);
  menu.host().tap(menu_test::kTitle);
  EXPECT_EQ(menu.app.audioPlays("sfx/title.ogg").size(), 1u);
  menu.host().until(2.5);
  menu.host().tap(menu_test::kTitle);
  EXPECT_EQ(menu.app.audioPlays("sfx/title.ogg").size(), 2u);
}

TEST(MenuHome, PressingPlayCancelsThePendingTitleEnd) {
  MenuApp menu;
  menu.host().until(1.0);
  menu.host().down(menu_test::kPlay);
  // The finger stays down past 2.4 s, when the theme would have started by itself. Silence at 3.0
  // therefore shows that the press removed the pending end and didn't merely delay it by a frame.
  menu.host().until(3.0);
  EXPECT_FALSE(menu.played("sfx/theme.ogg")) << "the title's end was cancelled";
  // Releasing away from the buttons keeps the choosers out of this test, so the release itself is
  // what starts the theme.
  menu.host().up(menu_test::kNowhere);
  EXPECT_TRUE(menu.played("sfx/theme.ogg")) << "a touch end starts the theme";
  menu.host().advance(1);
  menu.host().tap(menu_test::kTitle);
  EXPECT_EQ(menu.app.audioPlays("sfx/title.ogg").size(), 1u) << "the title stays not ready";
}

TEST(MenuHome, TheHeroHopsEverySixSecondsAndNeverTwiceAtOnce) {
  MenuApp menu;
  // At 9.5 s the hop that began at 9 is half a second old and still running, so the next tap must
  // not start another. By 10.1 it is 1.1 s old and over, and the same tap gives the third hop.
  menu.host().until(9.5);
  auto hops = menu.app.audioPlays("sfx/10Bayuseta.ogg");
  ASSERT_EQ(hops.size(), 2u);
  EXPECT_NEAR(hops[0], 3, kFrame);
  EXPECT_NEAR(hops[1], 9, kFrame);
  menu.host().tap(menu_test::kHero);
  EXPECT_EQ(menu.app.audioPlays("sfx/10Bayuseta.ogg").size(), 2u) << "a hop is running";
  menu.host().until(10.1);
  menu.host().tap(menu_test::kHero);
  EXPECT_EQ(menu.app.audioPlays("sfx/10Bayuseta.ogg").size(), 3u);
}

TEST(MenuHome, TheMoreStoriesIconCyclesEverySecond) {
  MenuApp menu;
  const char* expected[] = {"internal/MoreApps/IconMore1.png", "internal/MoreApps/IconMore2.png",
                            "internal/MoreApps/IconMore3.png", "internal/MoreApps/IconMore1.png"};
  // Sampling in the middle of each second keeps clear of the moment of change. The fourth sample,
  // at 3.5 s, shows the wrap from the third picture back to the first.
  for (int second = 0; second < 4; ++second) {
    menu.host().until(second + 0.5);
    EXPECT_TRUE(menu.app.findByFile(expected[second])) << "at " << second + 0.5 << " s";
  }
}

TEST(MenuHome, MusicSwitchedOffAtLaunchShowsOffAndATapStartsTheTheme) {
  // Declared before the app so that it is destroyed after it: the folder must exist as long as the
  // app uses it. The settings file has to be in place before the app is built, since the switch is
  // checked straight after launch.
  test_support::TempDir data;
  ASSERT_TRUE(test_support::writeFile(data.path(), "settings.json",
                                      R"({"MUSIC": {"type": "bool", "value": false}})"));
  test_support::AppOptions options;
  options.dataDir = data.path();
  MenuApp menu(options);
  auto toggle = menu.app.findByType("ToggleButton");
  ASSERT_TRUE(toggle);
  EXPECT_EQ((*toggle)["state"], 1);
  // 3 s is past 2.4 s, when the theme starts if music is on.
  menu.host().until(3);
  EXPECT_FALSE(menu.played("sfx/theme.ogg")) << "music is off";
  menu.host().tap(menu_test::kMusic);
  EXPECT_TRUE(menu.played("sfx/theme.ogg"));
  // The default is false, so a missing entry fails as well as a stored false.
  EXPECT_TRUE(engine::SettingsStore::instance().getBool("MUSIC", false));
}

TEST(MenuHome, TheBackKeyOpensTheExitDialogAndFreezesForASecond) {
  MenuApp menu;
  menu.host().until(1);
  menu.host().key(engine::KeyCode::Back);
  menu.host().advance(0.5);
  // This key comes 0.5 s after the first, inside the one-second freeze. The third comes at 1.1 s,
  // after the freeze, and closes the dialog.
  menu.host().key(engine::KeyCode::Back);
  menu.host().advance(0.6);
  EXPECT_DOUBLE_EQ(menu.panelY("gfx/TeksReview.png"), 384) << "the second key was ignored";
  menu.host().key(engine::KeyCode::Back);
  menu.host().advance(1);
  EXPECT_DOUBLE_EQ(menu.panelY("gfx/TeksReview.png"), 1152);
}

TEST(MenuHome, TheParentsButtonOpensTheGateAfterItsBounce) {
  MenuApp menu;
  menu.host().until(1.5);
  menu.host().tap(menu_test::kParents);
  auto replaces = menu.app.replaces();
  menu.host().advance(0.6);
  replaces = menu.app.replaces();
  ASSERT_FALSE(replaces.empty());
  EXPECT_EQ(replaces.back()["to"], "ScenePersetujuan");
  EXPECT_EQ(replaces.back()["transition"], "fade");
  EXPECT_DOUBLE_EQ(replaces.back()["duration"].get<double>(), 0.5);
  // The tap was at 1.5 s and the change is asked for at 2.0, half a second later. Advancing 0.6 s
  // covers that wait with a little to spare.
  EXPECT_NEAR(replaces.back()["t"].get<double>(), 2.0, kFrame);
}

TEST(MenuHome, TheMoreStoriesButtonOpensTheWebPageAtOnce) {
  MenuApp menu;
  menu.host().until(1.5);
  menu.host().tap(menu_test::kMoreStories);
  // No time passes between the tap and this read, so a change that waited for a bounce, as the
  // parents' button does, would not be in the list.
  auto replaces = menu.app.replaces();
  ASSERT_FALSE(replaces.empty());
  EXPECT_EQ(replaces.back()["to"], "SceneMore");
  // 0.35 has no exact binary form, so a value that has been through a float differs slightly from
  // the double here. The 0.5 of other fades is exact and can be compared directly.
  EXPECT_NEAR(replaces.back()["duration"].get<double>(), 0.35, 1e-6);
  EXPECT_TRUE(menu.played("sfx/theme.ogg"));
}

// The button's press pulse (0.55, 0.6, 0.55, 0.6, 0.55, 0.1 s a step) plays on in the fade.
TEST(MenuHome, TheMoreStoriesPressPulsesDuringTheFade) {
  MenuApp menu;
  menu.host().until(1.5);
  menu.host().tap(menu_test::kMoreStories);
  auto buttonScale = [&menu] {
    auto found = menu.app.findOutgoingNodes("file", "internal/MoreApps/ButtonMoreStories.png");
    // -1 matches no sample, so a button that has gone fails the check without indexing an empty
    // list.
    return found.empty() ? -1.0 : found[0]["scale"][0].get<double>();
  };
  // The samples are taken at the ends of the first three steps, where the scale has reached its
  // target. The last, at 0.3 s, still falls inside the 0.35 s fade, while the old scene can be
  // found as the outgoing one.
  const std::pair<double, double> samples[] = {{0.1, 0.55}, {0.2, 0.6}, {0.3, 0.55}};
  for (auto [after, scale] : samples) {
    menu.host().until(1.5 + after);
    EXPECT_NEAR(buttonScale(), scale, 1e-3) << after << " s after the press";
  }
}

}  // namespace
