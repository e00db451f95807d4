// The headless audio player: sounds last as long as their Ogg files, in virtual time.
#include <gtest/gtest.h>

#include "engine/audio/audio_player.h"
#include "engine/headless/headless_audio.h"
#include "engine/scene/director.h"
#include "host_fixture.h"

namespace simtest {
namespace {

using engine::AudioPlayer;

class AudioTest : public HostTest {
 protected:
  // The files are written before the host launches. The scene is empty, so the sounds in the trace
  // are those the test plays.
  void SetUp() override {
    ASSERT_TRUE(writeOgg(folders.assets() + "/sfx/half.ogg", 0.5));
    ASSERT_TRUE(writeOgg(folders.assets() + "/sfx/odd.ogg", 0.51));
    writeFile(folders.assets() + "/sfx/bad.ogg", "not an Ogg Vorbis file");
    start(engine::Scene::create);
  }
  std::vector<double> endTimes() const {
    std::vector<double> times;
    for (const auto& e : eventsOf("audio")) {
      if (e["op"] == "end") times.push_back(e["t"].get<double>());
    }
    return times;
  }
  // The reference form of the cast throws if another backend is installed, so a test cannot go on
  // with the wrong one.
  engine::headless::HeadlessAudio& backend() {
    return dynamic_cast<engine::headless::HeadlessAudio&>(AudioPlayer::backend());
  }
};

// A sound can end on a frame and not between two. For the second case that is frame 337, at 337 /
// 60 = 5.6167 s, which the trace rounds to 5.617.
TEST_F(AudioTest, SoundEndsAtTheFirstFrameAtOrAfterItsLength) {
  struct Case {
    const char* file;
    double start;
    double end;
  };
  // 0.1 + 0.5 is frame 36 exactly; 5.1 + 0.51 = 5.61 lies between frames 336 and 337.
  for (Case c : {Case{"sfx/half.ogg", 0.1, 0.6}, Case{"sfx/odd.ogg", 5.1, 5.617}}) {
    host->until(c.start);
    // Drops the end event of the case before, so endTimes holds this sound's end alone.
    host->clearEvents();
    int id = AudioPlayer::play(c.file);
    ASSERT_GT(id, 0);
    host->advance(0.4);
    EXPECT_TRUE(AudioPlayer::isKnown(id));
    host->advance(1);
    EXPECT_EQ(endTimes(), std::vector<double>{c.end}) << c.file;
    EXPECT_FALSE(AudioPlayer::isKnown(id));
  }
}

TEST_F(AudioTest, PauseFreezesTheRemainingTime) {
  int id = AudioPlayer::play("sfx/half.ogg");
  host->until(0.2);
  AudioPlayer::pause(id);
  host->until(1.2);
  EXPECT_TRUE(backend().isPaused(id));
  AudioPlayer::resume(id);
  host->until(3);
  EXPECT_EQ(endTimes(), std::vector<double>{1.5});
}

TEST_F(AudioTest, LoopsNeverEnd) {
  int id = AudioPlayer::play("sfx/half.ogg", true);
  // 30 s is sixty times the length of the file.
  host->advance(30);
  EXPECT_TRUE(AudioPlayer::isKnown(id));
  EXPECT_TRUE(endTimes().empty());
}

// The sound runs out at 0.5 s, but ends are reported from frames and none run while the loop is
// stopped. The first one after 2 s is frame 121, at 2.0167 s.
TEST_F(AudioTest, EndWhileTheLoopIsStoppedIsReportedAtTheNextFrame) {
  AudioPlayer::play("sfx/half.ogg");
  host->until(0.1);
  engine::Director::instance().stopAnimation();
  host->until(2);
  EXPECT_TRUE(endTimes().empty());
  engine::Director::instance().startAnimation();
  host->advanceFrames(1);
  EXPECT_EQ(endTimes(), std::vector<double>{2.017});
}

// Both calls fail, yet the reason is logged at the first one alone.
TEST_F(AudioTest, UnreadableOggDoesNotPlay) {
  EXPECT_EQ(AudioPlayer::play("sfx/bad.ogg"), -1);
  EXPECT_EQ(AudioPlayer::play("sfx/bad.ogg"), -1);
  int reasons = 0;
  for (const auto& e : eventsOf("log")) {
    reasons += e["text"].get<std::string>().find("not a readable Ogg Vorbis") != std::string::npos;
  }
  EXPECT_EQ(reasons, 1) << "one line per file";
}

// The cache is asked by full path, although sounds are preloaded by their path inside the assets
// folder. A file that cannot be read must not be cached.
TEST_F(AudioTest, PreloadAndUncacheKeepTheCachedFiles) {
  const std::string half = folders.assets() + "/sfx/half.ogg";
  AudioPlayer::preload("sfx/half.ogg");
  AudioPlayer::preload("sfx/bad.ogg");
  EXPECT_TRUE(backend().isCached(half));
  EXPECT_FALSE(backend().isCached(folders.assets() + "/sfx/bad.ogg"));
  AudioPlayer::uncache("sfx/half.ogg");
  EXPECT_FALSE(backend().isCached(half));
}

// Both sounds run out on the frame at 0.5 s. The handler of the first stops the second before its
// turn, so that one must vanish without an end event of its own.
TEST_F(AudioTest, AnEndHandlerThatStopsASoundEndingInTheSameFrameSilencesIt) {
  int first = AudioPlayer::play("sfx/half.ogg");
  int second = AudioPlayer::play("sfx/half.ogg");
  AudioPlayer::setEndHandler(first,
                             [second](int, const std::string&) { AudioPlayer::stop(second); });
  host->advance(1);
  EXPECT_EQ(endTimes(), std::vector<double>{0.5});
  EXPECT_FALSE(AudioPlayer::isKnown(second));
}

}  // namespace
}  // namespace simtest
