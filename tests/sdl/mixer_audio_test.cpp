// The mixer backend behind the audio player, on SDL's silent audio driver: many sounds at once,
// pause and resume, stop without an end notice, the end of a sound handed from the mixer's
// thread to the main thread, and the narration lowering the other sounds.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/audio/audio_player.h"
#include "engine/io/files.h"
#include "engine/scene/director.h"
#include "engine/sdl/audio/ducking.h"
#include "engine/sdl/audio/mixer_backend.h"

namespace engine::sdl {
namespace {

// A mono 16-bit WAV of a quiet tone.
void writeTone(const std::filesystem::path& path, double seconds) {
  const uint32_t rate = 22050;
  // Fractions of a sample are dropped: 0.05 s gives 1102 samples, 3 s gives 66150.
  const auto samples = static_cast<uint32_t>(seconds * rate);
  std::ofstream out(path, std::ios::binary);
  // Both helpers write the bytes as they lie in memory, which fits the little-endian fields of a
  // WAV only on a little-endian machine.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
  // header, then two per sample. For 1102 samples that is 36 + 2204 = 2240.
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i) {
    // The value goes through int16_t first because converting a negative double straight to an
    // unsigned type is undefined.
    u16(static_cast<uint16_t>(static_cast<int16_t>(2000 * std::sin(i * 0.05))));
  }
}

class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::instance().reset();
    // The process id keeps test programs running side by side out of each other's files; tests
    // within one process use the same folder in turn.
    dir_ = std::filesystem::temp_directory_path() / ("nolu-mixer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    writeTone(dir_ / "short.wav", 0.05);
    writeTone(dir_ / "long.wav", 3);
    files::setSearchPaths({dir_.string() + "/"});
    auto backend = MixerBackend::open();
    // A fatal failure here makes GoogleTest skip the test body, so no test runs with mixer_ still
    // null.
    ASSERT_TRUE(backend);
    // Taken before the move below, which hands the backend to the player and leaves the local
    // pointer empty. mixer_ only borrows it and must not be used after TearDown ends the player.
    mixer_ = backend.get();
    AudioPlayer::setBackend(std::move(backend));
  }

  void TearDown() override {
    AudioPlayer::end();
    Director::instance().reset();
    std::filesystem::remove_all(dir_);
  }

  // The mixer runs on its own thread in real time: wait (at most five seconds) for what it does.
  template <typename Done>
  bool waitOnMainThread(Done done) {
    const Uint64 deadline = SDL_GetTicks64() + 5000;
    while (!done() && SDL_GetTicks64() < deadline) {
      Director::instance().drainMainThreadQueue();
      SDL_Delay(2);
    }
    // Work may have been queued after the last drain, or the condition may have held from the
    // start with the loop never entered. Draining once more and asking again gives the callers a
    // state in which queued notices have been delivered.
    Director::instance().drainMainThreadQueue();
    return done();
  }

  // Files not decoded yet are decoded off the main thread; their sounds start when that is done.
  bool decoded() {
    return waitOnMainThread([&] { return !mixer_->decoding(); });
  }

  std::filesystem::path dir_;
  MixerBackend* mixer_ = nullptr;
};

TEST_F(MixerAudioTest, ManySoundsPlayAtOnceEachWithItsOwnId) {
  std::set<int> ids;
  // The sounds loop, so none can reach its end during the test. The set would come out smaller
  // than 40 if an id were given twice.
  for (int i = 0; i < 40; ++i) ids.insert(AudioPlayer::play("long.wav", true, 0.5f));
  EXPECT_EQ(ids.size(), 40u);
  EXPECT_EQ(ids.count(-1), 0u);
  for (int id : ids) EXPECT_TRUE(AudioPlayer::isKnown(id)) << "known while its file is decoded";
  ASSERT_TRUE(decoded());
  EXPECT_GE(mixer_->channelCount(), 40);
  for (int id : ids) EXPECT_TRUE(AudioPlayer::isKnown(id));
  int ends = 0;
  for (int id : ids) AudioPlayer::setEndHandler(id, [&](int, const std::string&) { ++ends; });
  AudioPlayer::stopAll();
  // A notice wrongly queued by stopAll would be delivered here, before ends is checked.
  Director::instance().drainMainThreadQueue();
  for (int id : ids) EXPECT_FALSE(AudioPlayer::isKnown(id));
  EXPECT_EQ(ends, 0) << "a stopped sound did not end by itself";
}

TEST_F(MixerAudioTest, TheEndOfASoundReachesItsHandlerOnTheMainThread) {
  const int id = AudioPlayer::play("short.wav");
  ASSERT_GT(id, 0);
  int ends = 0;
  SDL_threadID thread = 0;
  // Set after play but before this thread first drains its queue, which is where the notice is
  // handed over.
  AudioPlayer::setEndHandler(id, [&](int ended, const std::string&) {
    EXPECT_EQ(ended, id);
    ++ends;
    thread = SDL_ThreadID();
  });
  EXPECT_TRUE(waitOnMainThread([&] { return ends > 0; }));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(thread, SDL_ThreadID());
  EXPECT_FALSE(AudioPlayer::isKnown(id));
}

TEST_F(MixerAudioTest, PausedSoundsStayKnownUntilStopped) {
  const int id = AudioPlayer::play("long.wav");
  ASSERT_GT(id, 0);
  AudioPlayer::pause(id);
  EXPECT_TRUE(AudioPlayer::isKnown(id));
  AudioPlayer::resume(id);
  EXPECT_TRUE(AudioPlayer::isKnown(id));
  AudioPlayer::stop(id);
  EXPECT_FALSE(AudioPlayer::isKnown(id));
}

TEST_F(MixerAudioTest, DroppingAPlayingSoundFromTheCacheLetsItFinish) {
  AudioPlayer::preload("short.wav");
  const int id = AudioPlayer::play("short.wav");
  ASSERT_GT(id, 0);
  bool ended = false;
  AudioPlayer::setEndHandler(id, [&](int, const std::string&) { ended = true; });
  // Uncached while the sound still needs its samples; it must stay known and still report its end.
  AudioPlayer::uncache("short.wav");
  EXPECT_TRUE(AudioPlayer::isKnown(id));
  EXPECT_TRUE(waitOnMainThread([&] { return ended; }));
  // Dropped and loaded again on the next play.
  const int again = AudioPlayer::play("short.wav");
  EXPECT_GT(again, 0);
}

TEST_F(MixerAudioTest, ReleasingIdleSoundsKeepsThosePlayingAndThosePreloaded) {
  writeTone(dir_ / "other.wav", 0.05);
  AudioPlayer::preload("other.wav");
  const int playing = AudioPlayer::play("long.wav");
  const int stopped = AudioPlayer::play("short.wav");
  ASSERT_GT(playing, 0);
  ASSERT_GT(stopped, 0);
  AudioPlayer::stop(stopped);
  ASSERT_TRUE(decoded());
  // Stopping short.wav before it was decoded does not drop the file: it counts here with long.wav
  // and other.wav until releaseIdle.
  EXPECT_EQ(mixer_->decodedCount(), 3u);
  mixer_->releaseIdle();
  EXPECT_EQ(mixer_->decodedCount(), 2u) << "long.wav plays and other.wav was preloaded";
  // Takes away what kept other.wav through the first release; stopping the music does the same for
  // long.wav, so the next release leaves nothing.
  AudioPlayer::uncache("other.wav");
  AudioPlayer::stop(playing);
  mixer_->releaseIdle();
  EXPECT_EQ(mixer_->decodedCount(), 0u);
  EXPECT_GT(AudioPlayer::play("short.wav"), 0) << "decoded again when it plays again";
}

TEST_F(MixerAudioTest, OggVorbisSoundsPlayAndEnd) {
  // The packaged sounds are Ogg Vorbis; sox (a dependency of the asset pack) makes one.
  const auto ogg = dir_ / "tone.ogg";
  const std::string make = "sox -q -n -r 22050 -c 1 '" + ogg.string() + "' synth 0.05 sine 440";
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "sox cannot write Ogg Vorbis here";
  const int id = AudioPlayer::play("tone.ogg");
  ASSERT_GT(id, 0);
  bool ended = false;
  AudioPlayer::setEndHandler(id, [&](int, const std::string&) { ended = true; });
  EXPECT_TRUE(waitOnMainThread([&] { return ended; }));
}

TEST_F(MixerAudioTest, SoundsStoppedOrPausedWhileTheirFileIsDecodedKeepToThat) {
  const int stopped = AudioPlayer::play("long.wav");
  const int paused = AudioPlayer::play("long.wav");
  ASSERT_GT(stopped, 0);
  ASSERT_GT(paused, 0);
  // Both calls come before the queue is drained, so they must be remembered for sounds that have
  // not started.
  AudioPlayer::stop(stopped);
  AudioPlayer::pause(paused);
  ASSERT_TRUE(decoded());
  EXPECT_FALSE(AudioPlayer::isKnown(stopped));
  EXPECT_TRUE(AudioPlayer::isKnown(paused));
  // Mix_Playing counts paused channels as well, so the paused sound shows in both this count and
  // the next.
  EXPECT_EQ(Mix_Playing(-1), 1) << "only the paused one has a channel";
  EXPECT_EQ(Mix_Paused(-1), 1);
  // Once decoded, a sound starts at once.
  const int now = AudioPlayer::play("long.wav");
  EXPECT_EQ(Mix_Playing(-1), 2);
  AudioPlayer::stop(now);
  AudioPlayer::stop(paused);
}

TEST_F(MixerAudioTest, AFileThatDoesNotDecodeEndsItsSoundsAtOnce) {
  std::ofstream(dir_ / "damaged.wav") << "RIFF but nothing a mixer reads";
  // The leading "RIFF" is enough for play to give an id, and the failure shows only in decoding. A
  // file without such a start, as broken.wav in the last test, is refused with -1 at once.
  const int id = AudioPlayer::play("damaged.wav");
  ASSERT_GT(id, 0);
  bool ended = false;
  AudioPlayer::setEndHandler(id, [&](int, const std::string&) { ended = true; });
  ASSERT_TRUE(decoded());
  EXPECT_TRUE(ended);
  EXPECT_FALSE(AudioPlayer::isKnown(id));
}

TEST_F(MixerAudioTest, NarrationInEitherLanguageLowersTheOtherSoundsUntilItEnds) {
  for (const char* folder : {"voice_id", "voice_en", "sfx/voices_en"})
    std::filesystem::create_directories(dir_ / folder);
  // Loops so that there is a sound to lower throughout the test.
  const int music = AudioPlayer::play("long.wav", true, 1.0f);
  ASSERT_GT(music, 0);
  EXPECT_EQ(Ducking::level(), 1.0f);
  for (const char* line : {"voice_id/1_1.wav", "voice_en/1_1.wav"}) {
    writeTone(dir_ / line, 3);
    const int id = AudioPlayer::play(line);
    ASSERT_GT(id, 0);
    // Read without waiting for the decode: the level drops with the call to play, not when the
    // line is first heard.
    EXPECT_EQ(Ducking::level(), Ducking::kLowered) << line << ", from its start";
    AudioPlayer::stop(id);
    EXPECT_EQ(Ducking::level(), 1.0f) << line << " stopped";
  }
  // The folder is voices_en, not voice_en, and that one letter keeps the level at 1.
  writeTone(dir_ / "sfx/voices_en/06Bayuseta.wav", 3);
  const int character = AudioPlayer::play("sfx/voices_en/06Bayuseta.wav");
  EXPECT_EQ(Ducking::level(), 1.0f) << "a character's words are not narration";
  AudioPlayer::stop(character);

  writeTone(dir_ / "voice_en/1_2.wav", 0.05);
  const int line = AudioPlayer::play("voice_en/1_2.wav");
  ASSERT_GT(line, 0);
  bool ended = false;
  AudioPlayer::setEndHandler(line, [&](int, const std::string&) { ended = true; });
  EXPECT_EQ(Ducking::level(), Ducking::kLowered);
  EXPECT_TRUE(waitOnMainThread([&] { return ended; }));
  EXPECT_EQ(Ducking::level(), 1.0f) << "a line that ended by itself";
  AudioPlayer::stop(music);
}

TEST_F(MixerAudioTest, MissingOrBrokenFilesDoNotPlay) {
  std::ofstream(dir_ / "broken.wav") << "not a sound";
  EXPECT_EQ(AudioPlayer::play("missing.ogg"), -1);
  EXPECT_EQ(AudioPlayer::play("broken.wav"), -1);
}

}  // namespace
}  // namespace engine::sdl
