/*
 * Drives the application through pauses and resumes and checks what reaches the audio and the
 * frame loop. Two ways in are exercised: the host's own background and foreground calls, and the
 * notifications that arrive from Java. The tests first get sounds playing, then count the pause,
 * resume and loop events recorded by the harness. The player's sound switches matter on the first
 * way and are ignored on the second. The last test covers another notification, the one for a
 * copied file.
 */
#include <gtest/gtest.h>

#include "app/creative_wrapper_listener.h"
#include "app/java_notifications.h"
#include "engine/io/settings_store.h"
#include "engine/scene/director.h"
#include "services/audio/quelto_audio.h"
#include "shell_app.h"

namespace {

// The splash's studio jingle is playing (tracked) and so is the theme.
void startSounds(test_support::AppHarness& app) {
  ASSERT_TRUE(app.launch());
  QueltoAudio::playMainTheme();
  // Half a second in, the 3 s jingle is still sounding, so exactly one effect is tracked.
  app.host().advance(0.5);
  ASSERT_EQ(QueltoAudio::_EffectsID.size(), 1u);
  ASSERT_TRUE(QueltoAudio::isBackgroundMusicPlaying());
  // What the launch recorded is dropped, so the counts in the tests start at zero.
  app.host().clearEvents();
}

void setSwitches(bool effects, bool music) {
  engine::SettingsStore::instance().setBool("EFFECT", effects);
  engine::SettingsStore::instance().setBool("MUSIC", music);
}

size_t count(test_support::AppHarness& app, const std::string& op, const std::string& file) {
  return app.audio(op, file).size();
}

TEST(BackgroundForeground, TheSwitchesDecideWhatResumes) {
  struct Case {
    bool effects, music;
  };
  for (const Case& c :
       std::vector<Case>{{true, true}, {false, true}, {true, false}, {false, false}}) {
    SCOPED_TRACE(testing::Message() << "effects " << c.effects << ", music " << c.music);
    ShellApp app;
    startSounds(*app);
    // The switches change after the sounds have started; with effects off before the launch there
    // would be no jingle to pause.
    setSwitches(c.effects, c.music);
    app->host().background();
    EXPECT_FALSE(engine::Director::instance().isAnimating());
    // Both sounds pause whatever the switches say; they are consulted on the way back.
    EXPECT_EQ(count(*app, "pause", "sfx/queltoworks.ogg"), 1u);
    EXPECT_EQ(count(*app, "pause", "sfx/theme.ogg"), 1u);
    app->host().advance(5);
    app->host().foreground();
    EXPECT_TRUE(engine::Director::instance().isAnimating());
    EXPECT_EQ(count(*app, "resume", "sfx/queltoworks.ogg"), c.effects ? 1u : 0u);
    EXPECT_EQ(count(*app, "resume", "sfx/theme.ogg"), c.music ? 1u : 0u);
    auto loops = app->events("loop");
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(loops[0]["op"], "stop");
    EXPECT_EQ(loops[1]["op"], "start");
  }
}

TEST(BackgroundForeground, TheJavaNotificationsIgnoreTheSwitches) {
  ShellApp app;
  startSounds(*app);
  setSwitches(false, false);
  Java_com_queltoworks_wrapper_CreativeWrapper_onAppPaused(nullptr, nullptr);
  EXPECT_FALSE(engine::Director::instance().isAnimating());
  EXPECT_EQ(count(*app, "pause", "sfx/queltoworks.ogg"), 1u);
  EXPECT_EQ(count(*app, "pause", "sfx/theme.ogg"), 1u);
  // A second pause (the engine's own callback as well) changes nothing.
  app->host().background();
  EXPECT_EQ(app->audio("pause").size(), 2u);
  Java_com_queltoworks_wrapper_CreativeWrapper_onAppResumed(nullptr, nullptr);
  EXPECT_TRUE(engine::Director::instance().isAnimating());
  EXPECT_EQ(count(*app, "resume", "sfx/queltoworks.ogg"), 1u);
  EXPECT_EQ(count(*app, "resume", "sfx/theme.ogg"), 1u);
  // The sounds are already running again, so the engine's own callback must not add a third
  // resume.
  app->host().foreground();
  EXPECT_EQ(app->audio("resume").size(), 2u);
}

TEST(BackgroundForeground, PausingWithoutMusicTouchesOnlyTheEffects) {
  ShellApp app;
  ASSERT_TRUE(app->launch());
  app->host().advance(0.5);
  CreativeWrapperListener::onAppPaused();
  // No theme was started, so the one pause is the jingle's.
  EXPECT_EQ(app->audio("pause").size(), 1u);
  CreativeWrapperListener::onAppResumed();
  EXPECT_EQ(app->audio("resume").size(), 1u);
}

TEST(BackgroundForeground, TheFrameLoopStandsStillInTheBackground) {
  ShellApp app;
  ASSERT_TRUE(app->launch());
  app->host().advance(1);
  app->host().background();
  app->host().advance(10);
  EXPECT_TRUE(app->audioPlays("sfx/splash_nolu.ogg").empty());
  app->host().foreground();
  // The title jingle is due after 4 s of running time. One second passed before the pause and ten
  // during it, so the remaining three end at 1 + 10 + 3 = 14 s.
  app->host().until(13.9);
  EXPECT_TRUE(app->audioPlays("sfx/splash_nolu.ogg").empty());
  app->host().until(14.1);
  auto plays = app->audioPlays("sfx/splash_nolu.ogg");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_NEAR(plays[0], 14.0, 0.02);
}

TEST(BackgroundForeground, ACopiedFileIsShownInTheMessageBox) {
  ShellApp app;
  ASSERT_TRUE(app->launch());
  // The percent signs show that the path is passed on as plain text and not used as a format
  // string.
  CreativeWrapperListener::onCopyFileToSDSuccess("/sdcard/Pictures/nolu %s 100%.png");
  auto boxes = app->events("messagebox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]["message"], "/sdcard/Pictures/nolu %s 100%.png");
  EXPECT_EQ(boxes[0]["title"], "Screenshot Captured");
}

}  // namespace
