/*
 * Checks the goodbye scene, which pops up the mascot, plays its sound and ends the application two
 * seconds after opening. The tests read the time of the scene change from the recorded events and
 * measure everything from there. They then show that input and the sound switches leave that delay
 * alone, while time in the background is added to it.
 */
#include <gtest/gtest.h>

#include "engine/io/settings_store.h"
#include "scenes/common/scene_change.h"
#include "services/audio/quelto_audio.h"
#include "shell_app.h"

namespace {

constexpr double kFrame = 1.0 / 60;

double exitTime(test_support::AppHarness& app) {
  // Minus one stands for no exit, which no expected time can match, so the comparison in the test
  // fails.
  auto exits = app.events("exit");
  return exits.empty() ? -1 : exits.front()["t"].get<double>();
}

float mascotScale(test_support::AppHarness& app) {
  auto mascot = app.findByFile("gfx/SplashNolu.png");
  EXPECT_TRUE(mascot);
  return mascot ? (*mascot)["scale"][0].get<float>() : -1;
}

TEST(Goodbye, TheMascotPopsUpAndTheApplicationEndsAfterTwoSeconds) {
  ShellApp shell;
  test_support::AppHarness& app = *shell;
  ASSERT_TRUE(app.launchInto("SceneBye"));
  // The launch goes straight to this scene, so the first recorded change marks its opening.
  double opened = app.replaces().front()["t"].get<double>();
  EXPECT_EQ(app.audioPlays("sfx/tamat_bye.ogg").size(), 1u);
  EXPECT_TRUE(app.events("java").empty()) << "the goodbye scene logs no screen";
  EXPECT_LT(mascotScale(app), 0.1f);
  app.host().until(opened + 1.05);
  EXPECT_FLOAT_EQ(mascotScale(app), 1);
  app.host().until(opened + 1.95);
  EXPECT_FALSE(app.host().ended());
  app.host().until(opened + 2.1);
  EXPECT_TRUE(app.host().ended());
  // The clock moves in frames, so the exit may fall up to one frame away from the exact two
  // seconds.
  EXPECT_NEAR(exitTime(app), opened + 2, kFrame);
}

TEST(Goodbye, TheBackgroundMusicStopsWhenItOpens) {
  ShellApp shell;
  test_support::AppHarness& app = *shell;
  ASSERT_TRUE(app.launch());
  QueltoAudio::playMainTheme();
  // The jingle is silenced and the events cleared, so the stop counted below comes from the scene
  // opening.
  QueltoAudio::stopAllEffects();
  app.host().clearEvents();
  ASSERT_TRUE(scenes::replaceScene("SceneBye"));
  EXPECT_EQ(app.audio("stop", "sfx/theme.ogg").size(), 1u);
  EXPECT_FALSE(QueltoAudio::isBackgroundMusicPlaying());
}

TEST(Goodbye, InputNeitherSpeedsUpNorCancelsTheExit) {
  ShellApp shell;
  test_support::AppHarness& app = *shell;
  ASSERT_TRUE(app.launchInto("SceneBye"));
  double opened = app.replaces().front()["t"].get<double>();
  for (double t : {0.2, 0.9, 1.5}) {
    app.host().until(opened + t);
    app.host().key(engine::KeyCode::Back);
    app.host().tap({512, 384});
  }
  app.host().until(opened + 3);
  EXPECT_NEAR(exitTime(app), opened + 2, kFrame);
  EXPECT_EQ(app.events("exit").size(), 1u);
}

TEST(Goodbye, SoundAndMusicOffStillPopAndClose) {
  ShellApp shell;
  test_support::AppHarness& app = *shell;
  // Set before the launch, so the scene already finds both switches off when it opens.
  engine::SettingsStore::instance().setBool("EFFECT", false);
  engine::SettingsStore::instance().setBool("MUSIC", false);
  ASSERT_TRUE(app.launchInto("SceneBye"));
  double opened = app.replaces().front()["t"].get<double>();
  app.host().until(opened + 1.05);
  EXPECT_FLOAT_EQ(mascotScale(app), 1);
  app.host().until(opened + 2.1);
  EXPECT_TRUE(app.audio("play").empty());
  EXPECT_NEAR(exitTime(app), opened + 2, kFrame);
}

TEST(Goodbye, TimeInTheBackgroundDoesNotCount) {
  ShellApp shell;
  test_support::AppHarness& app = *shell;
  ASSERT_TRUE(app.launchInto("SceneBye"));
  double opened = app.replaces().front()["t"].get<double>();
  app.host().until(opened + 0.5);
  app.host().background();
  app.host().advance(5);
  EXPECT_FALSE(app.host().ended());
  app.host().foreground();
  // Half a second ran before the pause and five passed during it. The 1.5 s still owed put the
  // exit at 0.5 + 5 + 1.5 = 7 s after opening.
  app.host().until(opened + 6.95);
  EXPECT_FALSE(app.host().ended());
  app.host().until(opened + 7.1);
  EXPECT_NEAR(exitTime(app), opened + 7, kFrame);
}

}  // namespace
