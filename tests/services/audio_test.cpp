/*
 * Plays, stops and looks up sounds through QueltoAudio, then checks the audio events the test host
 * recorded, its log and the ids QueltoAudio holds. A test first registers sounds with their length
 * in seconds, calls QueltoAudio with names that mostly lack the extension, and moves the host's
 * clock by hand, so that ends and transitions come at known moments. Effects are held as a list in
 * _EffectsID and music as one id in _MusicID, and the tests check that acting on one leaves the
 * other alone. Recorded events add up within a test, so counts include earlier plays unless the
 * events are cleared between steps.
 */
#include <algorithm>

#include "app/global_var.h"
#include "engine/actions/actions.h"
#include "engine/io/settings_store.h"
#include "engine/nodes/layer.h"
#include "engine/scene/director.h"
#include "service_test.h"
#include "services/audio/quelto_audio.h"
#include "services/res/quelto_res.h"

namespace {

class AudioTest : public ServiceTest {
 protected:
  bool tracked(int id) const {
    const auto& ids = QueltoAudio::_EffectsID;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  // Writes the stored setting itself instead of going through QueltoAudio; effect calls made
  // afterwards must obey it.
  void effectsSwitch(bool on) { engine::SettingsStore::instance().setBool("EFFECT", on); }
};

TEST_F(AudioTest, AnEffectIsTrackedUntilItEndsByItself) {
  addSound("sfx/touch.ogg", 0.5);
  int id = QueltoAudio::playEffect("sfx/touch", false, false);
  ASSERT_GT(id, 0);
  EXPECT_TRUE(tracked(id));
  ASSERT_EQ(app().audioPlays("sfx/touch.ogg").size(), 1u);
  // The sound lasts 0.5 seconds: at 0.4 it is still held, and the next step to 0.6 passes its end,
  // which must take the id out of the list without any call to stop.
  host().advance(0.4);
  EXPECT_TRUE(tracked(id));
  host().advance(0.2);
  EXPECT_FALSE(tracked(id));
  EXPECT_EQ(app().audio("end", "sfx/touch.ogg").size(), 1u);
  // A new play gets a new id, so a caller still holding the ended one cannot reach this sound by
  // mistake.
  int again = QueltoAudio::playEffect("sfx/touch", false, false);
  EXPECT_NE(again, id);
}

TEST_F(AudioTest, NamesFallBackFromTheMainFolderToTheVoiceFolder) {
  addSound("sfx/voices_id/06Bayuseta.ogg", 1);
  addSound("sfx/both.ogg", 1);
  addSound("sfx/voices_id/both.ogg", 1);
  struct Case {
    std::string name;
    std::string file;
  };
  // The first name exists only in the voice folder and is found there; the second exists in both,
  // and the main folder wins.
  for (const Case& c : std::vector<Case>{{"sfx/06Bayuseta", "sfx/voices_id/06Bayuseta.ogg"},
                                         {"sfx/both", "sfx/both.ogg"}}) {
    app().host().clearEvents();
    EXPECT_GT(QueltoAudio::playEffect(c.name, false, false), 0) << c.name;
    EXPECT_EQ(app().audioPlays(c.file).size(), 1u) << c.name;
    // Finding a sound in the second folder is no error: the message is kept for names found in
    // neither.
    EXPECT_FALSE(app().logged("path/format SALAH!"));
  }
}

TEST_F(AudioTest, TheVoiceFolderIsTheStorysLanguage) {
  addSound("sfx/voices_id/06Bayuseta.ogg", 1);
  addSound("sfx/voices_en/06Bayuseta.ogg", 1);
  addSound("sfx/voices_id/only_id.ogg", 1);
  struct Case {
    int language;
    std::string name, file;
  };
  // Language 1 picks voices_en and 0 picks voices_id; 7, which has no folder here, falls back to
  // voices_id.
  for (const Case& c : std::vector<Case>{{1, "sfx/06Bayuseta", "sfx/voices_en/06Bayuseta.ogg"},
                                         {0, "sfx/06Bayuseta", "sfx/voices_id/06Bayuseta.ogg"},
                                         {7, "sfx/06Bayuseta", "sfx/voices_id/06Bayuseta.ogg"}}) {
    GlobalVar::language = c.language;
    app().host().clearEvents();
    EXPECT_GT(QueltoAudio::playEffect(c.name, false, false), 0) << c.language;
    EXPECT_EQ(app().audioPlays(c.file).size(), 1u) << c.language;
  }
  // A language's folder is the only one looked in.
  GlobalVar::language = 1;
  // The file is there in voices_id, but language 1 looks in voices_en alone, so the play fails
  // with -1.
  EXPECT_EQ(QueltoAudio::playEffect("sfx/only_id", false, false), -1);
  EXPECT_TRUE(app().logged("path/format SALAH!"));
}

TEST_F(AudioTest, ASoundInNeitherFolderIsLoggedOnceAndNotTracked) {
  EXPECT_EQ(QueltoAudio::playEffect("sfx/nothing", false, false), -1);
  // One line in all, although two folders were tried.
  EXPECT_EQ(app().logLines().size(), 1u);
  EXPECT_TRUE(app().logged("path/format SALAH!"));
  // The -1 of a failed play must not enter the list, which holds ids of sounds that were really
  // started.
  EXPECT_TRUE(QueltoAudio::_EffectsID.empty());
  EXPECT_TRUE(app().audio("play").empty());
}

TEST_F(AudioTest, EffectsSwitchedOffPlayNothing) {
  addSound("sfx/touch.ogg", 0.5);
  effectsSwitch(false);
  EXPECT_EQ(QueltoAudio::playEffect("sfx/touch", false, false), -1);
  QueltoAudio::preloadEffect("sfx/touch", false);
  QueltoAudio::unloadEffect("sfx/touch", false);
  // No kind of audio event is allowed here, so this covers preloading and unloading as well as
  // playing. The sound is registered, which leaves the switch as the only reason for silence.
  EXPECT_TRUE(app().events("audio").empty());
  EXPECT_TRUE(QueltoAudio::_EffectsID.empty());
}

TEST_F(AudioTest, RawNamesPlayWithoutLookupOrSwitch) {
  addSound("voice_id/3_1.ogg", 0.5);
  effectsSwitch(false);
  // With the last argument true the name only gets its extension, and the effects switch is not
  // asked. The sound is still tracked, so stopping all effects can reach it.
  int id = QueltoAudio::playEffect("voice_id/3_1", false, true);
  EXPECT_GT(id, 0);
  EXPECT_TRUE(tracked(id));
  EXPECT_EQ(app().audioPlays("voice_id/3_1.ogg").size(), 1u);
}

TEST_F(AudioTest, PreloadAndUnloadResolveLikePlaying) {
  addSound("sfx/voices_id/hello.ogg", 0.5);
  QueltoAudio::preloadEffect("sfx/hello", false);
  // Unloading has to resolve the name to the same voice file as preloading did, or the cached
  // sound would stay behind.
  QueltoAudio::unloadEffect("sfx/hello", false);
  auto preloads = app().audio("preload", "sfx/voices_id/hello.ogg");
  auto uncaches = app().audio("uncache", "sfx/voices_id/hello.ogg");
  EXPECT_EQ(preloads.size(), 1u);
  EXPECT_EQ(uncaches.size(), 1u);
}

TEST_F(AudioTest, StoppingPausingAndResumingTrackedEffects) {
  addSound("sfx/a.ogg", 2);
  addSound("sfx/b.ogg", 2);
  addSound("sfx/theme.ogg", 3);
  int a = QueltoAudio::playEffect("sfx/a", false, false);
  int b = QueltoAudio::playEffect("sfx/b", false, false);
  QueltoAudio::playMainTheme();
  ASSERT_TRUE(QueltoAudio::isBackgroundMusicPlaying());
  // Ids stand in the order of playing, and the theme's is not among them.
  EXPECT_EQ(QueltoAudio::_EffectsID, (std::vector<int>{a, b}));

  QueltoAudio::pauseAllEffects();
  // Two pauses, not three: the theme plays on.
  EXPECT_EQ(app().audio("pause").size(), 2u);
  EXPECT_EQ(QueltoAudio::_EffectsID, (std::vector<int>{a, b}));
  // Three seconds would outlast both two-second effects if their time still ran.
  host().advance(3);  // paused sounds do not end
  EXPECT_EQ(QueltoAudio::_EffectsID, (std::vector<int>{a, b}));
  QueltoAudio::resumeAllEffects();
  EXPECT_EQ(app().audio("resume").size(), 2u);

  QueltoAudio::stop(a);
  EXPECT_EQ(QueltoAudio::_EffectsID, (std::vector<int>{b}));
  QueltoAudio::stop(a);  // already stopped: nothing happens
  // The count covers both calls, so the second stop of the same id sent nothing to the host.
  EXPECT_EQ(app().audio("stop").size(), 1u);

  QueltoAudio::stopAllEffects();
  EXPECT_TRUE(QueltoAudio::_EffectsID.empty());
  EXPECT_EQ(app().audio("stop", "sfx/b.ogg").size(), 1u);
  EXPECT_TRUE(app().audio("stop", "sfx/theme.ogg").empty());
  EXPECT_TRUE(QueltoAudio::isBackgroundMusicPlaying());
}

// A scene that has left runs on during its transition: its sounds are stopped by its closing, and
// what it would start or stop later must not play over, or cut, the next scene's.
TEST_F(AudioTest, AScenePastItsClosingNeitherStartsNorStopsSounds) {
  addSound("sfx/old.ogg", 2);
  addSound("sfx/new.ogg", 2);
  addSound("sfx/theme.ogg", 3);
  auto oldLayer = engine::Layer::create();
  auto oldScene = engine::Scene::create();
  oldScene->addChild(oldLayer);
  engine::Director::instance().replaceScene(oldScene);
  // Gives the director time to make the scene the running one before its layer gets an action.
  host().advance(0.1);
  QueltoAudio::playMainTheme();
  ASSERT_TRUE(QueltoAudio::isBackgroundMusicPlaying());
  int oldEffects = 0;
  // Every 0.1 seconds the old layer tries all four things a scene can do to the sounds: play an
  // effect, stop the effects, stop the music and start other music. oldEffects counts only the
  // plays that returned an id, not the tries.
  oldLayer->runAction(engine::RepeatForever::create(engine::Sequence::create(
      {engine::DelayTime::create(0.1f), engine::CallFunc::create([&] {
         oldEffects += QueltoAudio::playEffect("sfx/old", false, false) >= 0;
         QueltoAudio::stopAllEffects();
         QueltoAudio::stopBackgroundMusic();
         QueltoAudio::playBackgroundMusic("sfx/old", true);
       })})));
  host().advance(0.1);
  ASSERT_EQ(oldEffects, 1) << "the scene still runs: its sounds play";
  // Clears away what the old layer started while it was still allowed to, and puts the theme on.
  // With the events cleared too, whatever is recorded from here on belongs to the transition.
  QueltoAudio::stopAllEffects();
  QueltoAudio::stopBackgroundMusic();
  QueltoAudio::playMainTheme();
  host().clearEvents();

  auto next = engine::Scene::create();
  next->addChild(engine::Layer::create());
  engine::Director::instance().replaceScene(
      engine::TransitionScene::create(engine::TransitionKind::Fade, 1, next));
  // Started after the replacement and from outside the old layer's action, so it counts as the
  // next scene's and must play.
  int fresh = QueltoAudio::playEffect("sfx/new", false, false);
  // Stops short of the one-second transition while leaving time for about nine more rounds of the
  // old action. None may add a play or a stop, and the new effect, two seconds long, must still be
  // tracked.
  host().advance(0.9);
  ASSERT_TRUE(engine::Director::instance().isInTransition());
  EXPECT_EQ(oldEffects, 1);
  EXPECT_TRUE(app().audio("play", "sfx/old.ogg").empty());
  EXPECT_TRUE(app().audio("stop").empty());
  EXPECT_TRUE(tracked(fresh));
  EXPECT_TRUE(QueltoAudio::isBackgroundMusicPlaying());
  // Brings the total to 1.1 seconds, past the transition's end, so the next scene itself is now
  // running.
  host().advance(0.2);
  EXPECT_EQ(engine::Director::instance().runningScene(), next.get());
}

TEST_F(AudioTest, TheMainThemeStartsOnlyWithoutOtherMusicAndWithTheSwitchOn) {
  addSound("sfx/theme.ogg", 3);
  addSound("sfx/story.ogg", 3);
  QueltoAudio::playBackgroundMusic("sfx/story", true);
  // Other music holds the place, so the theme gives way instead of replacing it.
  QueltoAudio::playMainTheme();
  EXPECT_TRUE(app().audioPlays("sfx/theme.ogg").empty());

  QueltoAudio::stopBackgroundMusic();
  EXPECT_FALSE(QueltoAudio::isBackgroundMusicPlaying());
  EXPECT_EQ(app().audio("stop", "sfx/story.ogg").size(), 1u);
  QueltoAudio::playMainTheme();
  auto plays = app().audio("play", "sfx/theme.ogg");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_TRUE(plays[0].value("loop", false));
  EXPECT_EQ(QueltoAudio::_MusicID, plays[0].value("id", 0));

  QueltoAudio::stopBackgroundMusic();
  QueltoAudio::setMusicEnabled(false);
  EXPECT_FALSE(QueltoAudio::isMusicEnabled());
  EXPECT_EQ(settings()["MUSIC"]["value"], false);
  QueltoAudio::playMainTheme();
  // Still the one play from before the switch went off.
  EXPECT_EQ(app().audioPlays("sfx/theme.ogg").size(), 1u);
  // The music switch holds back the theme only: music asked for by name plays regardless, making
  // two plays of the story with the one at the start.
  QueltoAudio::playBackgroundMusic("sfx/story", false);
  EXPECT_EQ(app().audioPlays("sfx/story.ogg").size(), 2u);
  QueltoAudio::setMusicEnabled(true);
  EXPECT_TRUE(QueltoAudio::isMusicEnabled());
}

TEST_F(AudioTest, MusicThatEndsByItselfKeepsItsIdUntilStopped) {
  addSound("sfx/short.ogg", 0.5);
  QueltoAudio::playBackgroundMusic("sfx/short", false);
  host().advance(1);
  EXPECT_EQ(app().audio("end", "sfx/short.ogg").size(), 1u);
  // The half-second sound ended long ago, yet the answer stays true: it tells whether music was
  // started and not stopped, not whether anything is heard.
  EXPECT_TRUE(QueltoAudio::isBackgroundMusicPlaying());
  QueltoAudio::stopBackgroundMusic();
  EXPECT_FALSE(QueltoAudio::isBackgroundMusicPlaying());
}

TEST_F(AudioTest, TheResourceRootPrefixesSoundPaths) {
  // The root is put straight before the name, so it carries its own slash. It applies to the main
  // folder, the voice folder and the theme alike.
  QueltoRes::respath = "pack/";
  addSound("pack/sfx/touch.ogg", 0.5);
  addSound("pack/sfx/voices_id/line.ogg", 0.5);
  addSound("pack/sfx/theme.ogg", 1);
  EXPECT_GT(QueltoAudio::playEffect("sfx/touch", false, false), 0);
  EXPECT_GT(QueltoAudio::playEffect("sfx/line", false, false), 0);
  QueltoAudio::playMainTheme();
  EXPECT_EQ(app().audioPlays("pack/sfx/touch.ogg").size(), 1u);
  EXPECT_EQ(app().audioPlays("pack/sfx/voices_id/line.ogg").size(), 1u);
  EXPECT_EQ(app().audioPlays("pack/sfx/theme.ogg").size(), 1u);
}

TEST_F(AudioTest, VoicePathsOfShortAndOddNames) {
  struct Case {
    std::string path;
    std::string voicePath;
  };
  // The first three characters give way to "sfx/voices_id" and the rest is kept, with ".ogg" added
  // if it is not there: "sfx/a.ogg" leaves "/a.ogg" and gives "sfx/voices_id/a.ogg". Names of
  // three characters or fewer leave nothing, so "sfx", "sf" and the empty name all give
  // "sfx/voices_id.ogg".
  for (const Case& c : std::vector<Case>{{"sfx/06Bayuseta.ogg", "sfx/voices_id/06Bayuseta.ogg"},
                                         {"sfx/a.ogg", "sfx/voices_id/a.ogg"},
                                         {"sfx/.ogg", "sfx/voices_id/.ogg"},
                                         {"sfx", "sfx/voices_id.ogg"},
                                         {"sf", "sfx/voices_id.ogg"},
                                         {"", "sfx/voices_id.ogg"},
                                         {"sfx/long", "sfx/voices_id/long.ogg"}}) {
    EXPECT_EQ(QueltoAudio::getNewPath(c.path), c.voicePath) << c.path;
  }
  QueltoAudio::_autoLanguage = false;
  // With _autoLanguage off the extension is added even to a name that has one.
  EXPECT_EQ(QueltoAudio::getNewPath("sfx/a.ogg"), "sfx/voices_id/a.ogg.ogg");
  // In this mode the answer is 1 even for a sound that was never registered, and nothing is
  // logged.
  EXPECT_EQ(QueltoAudio::isSFXExist("sfx/missing.ogg"), 1);
  EXPECT_FALSE(app().logged("path/format SALAH!"));
}

}  // namespace
