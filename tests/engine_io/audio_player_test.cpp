/*
 * Tests the static AudioPlayer against a fake backend that writes down each call it gets. The
 * player resolves file names, keeps track of sounds and their end handlers, and traces operations
 * as "audio" events; the backend sees full paths and ids only. Comparing the call list with the
 * trace shows what was forwarded and what the player dealt with itself. finished() is called by
 * the tests in place of a real sound ending. Player and search paths are global, so the fixture
 * resets both.
 */
#include "engine/audio/audio_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/io/files.h"
#include "test_support.h"

namespace engine {
namespace {

using nlohmann::json;
using test::LogCapture;
using test::TempDir;
using test::TraceCapture;

// Records what the player asks of it; ids start at 100 so they differ from any count.
struct FakeBackend : AudioBackend {
  // Points to the fixture's list, so the fake must not be used after the fixture is gone.
  std::vector<std::string>* calls;
  // Holds ids from play until stop. A sound's natural end does not remove its id here, so when the
  // player reports an ended sound as unknown, that comes from its own records.
  std::set<int> known;
  int nextId = 100;
  bool refuse = false;
  explicit FakeBackend(std::vector<std::string>* log) : calls(log) {}
  int play(const std::string& fullPath, bool loop, float) override {
    calls->push_back("play " + fullPath + (loop ? " loop" : ""));
    // The call is noted before it is refused, so a refused sound can be told from one that never
    // reached the backend.
    if (refuse) return -1;
    known.insert(nextId);
    return nextId++;
  }
  void stop(int id) override {
    calls->push_back("stop " + std::to_string(id));
    known.erase(id);
  }
  void pause(int id) override { calls->push_back("pause " + std::to_string(id)); }
  void resume(int id) override { calls->push_back("resume " + std::to_string(id)); }
  void preload(const std::string& p) override { calls->push_back("preload " + p); }
  void uncache(const std::string& p) override { calls->push_back("uncache " + p); }
  bool isKnown(int id) const override { return known.contains(id); }
  void release() override { calls->push_back("release"); }
};

class AudioPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.file("sfx"));
    for (const char* f : {"sfx/touch.ogg", "sfx/theme.ogg", "sfx/star.ogg"}) {
      test::writeFile(dir.file(f), "ogg");
    }
    files::setSearchPaths({dir.path()});
    auto fake = std::make_unique<FakeBackend>(&calls);
    // The plain pointer is taken before the move hands ownership to the player; tests use it to
    // switch on refusal.
    backend = fake.get();
    AudioPlayer::setBackend(std::move(fake));
  }
  void TearDown() override {
    // Takes the fake away from the player while the call list it writes to still exists.
    AudioPlayer::setBackend(nullptr);
    files::setSearchPaths({});
  }
  std::string full(const std::string& f) { return dir.path() + "/" + f; }

  TempDir dir;
  std::vector<std::string> calls;
  FakeBackend* backend = nullptr;
};

TEST_F(AudioPlayerTest, PlayResolvesTheFileAndTracesIt) {
  TraceCapture audio("audio");
  int id = AudioPlayer::play("sfx/touch.ogg", true, 0.5f);
  EXPECT_EQ(id, 100);
  EXPECT_EQ(calls, std::vector<std::string>{"play " + full("sfx/touch.ogg") + " loop"});
  EXPECT_TRUE(AudioPlayer::isKnown(id));
  ASSERT_EQ(audio.events().size(), 1u);
  // The event carries the name as it was asked for, while the backend was given the full path.
  // "ev" is removed so that the rest can be compared as a whole.
  json e = audio.events()[0];
  e.erase("ev");
  EXPECT_EQ(e, (json{{"op", "play"},
                     {"file", "sfx/touch.ogg"},
                     {"id", 100},
                     {"loop", true},
                     {"volume", 0.5}}));
}

// Two ways to fail: a missing file stops in the player and makes no backend call, while a refused
// one gets as far as the backend. Both return -1 with one log line each and no trace event.
TEST_F(AudioPlayerTest, AFileThatCannotPlayGivesMinusOneAndALogLine) {
  TraceCapture audio("audio");
  LogCapture logs;
  EXPECT_EQ(AudioPlayer::play("sfx/missing.ogg"), -1);
  EXPECT_TRUE(calls.empty());
  backend->refuse = true;
  EXPECT_EQ(AudioPlayer::play("sfx/touch.ogg"), -1);
  EXPECT_EQ(logs.countContaining("sfx/missing.ogg"), 1u);
  EXPECT_EQ(logs.countContaining("sfx/touch.ogg"), 1u);
  EXPECT_TRUE(audio.events().empty());
  EXPECT_FALSE(AudioPlayer::isKnown(-1));
}

TEST_F(AudioPlayerTest, TheEndHandlerRunsOnceWhenTheSoundFinishes) {
  TraceCapture audio("audio");
  int id = AudioPlayer::play("sfx/touch.ogg");
  std::vector<std::pair<int, std::string>> ended;
  AudioPlayer::setEndHandler(id, [&](int i, const std::string& f) { ended.emplace_back(i, f); });
  AudioPlayer::finished(id);
  // A repeated report must do nothing: the handler ran once, and the trace stays at "play" and
  // "end".
  AudioPlayer::finished(id);
  EXPECT_EQ(ended, (std::vector<std::pair<int, std::string>>{{id, "sfx/touch.ogg"}}));
  EXPECT_FALSE(AudioPlayer::isKnown(id));
  ASSERT_EQ(audio.events().size(), 2u);
  EXPECT_EQ(audio.events()[1]["op"], "end");
  EXPECT_EQ(audio.events()[1]["file"], "sfx/touch.ogg");
  EXPECT_EQ(audio.events()[1]["id"], id);
  // Stopping an ended sound does nothing.
  AudioPlayer::stop(id);
  // The one call is the play; the stop after the end was not passed on.
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AudioPlayerTest, StopDropsTheEndHandler) {
  TraceCapture audio("audio");
  int id = AudioPlayer::play("sfx/touch.ogg");
  bool ran = false;
  AudioPlayer::setEndHandler(id, [&](int, const std::string&) { ran = true; });
  AudioPlayer::stop(id);
  // A late report for a sound already stopped. The handler is gone, and no "end" event follows the
  // "stop".
  AudioPlayer::finished(id);
  EXPECT_FALSE(ran);
  EXPECT_EQ(calls.back(), "stop 100");
  ASSERT_EQ(audio.events().size(), 2u);
  EXPECT_EQ(audio.events()[1]["op"], "stop");
  EXPECT_EQ(audio.events()[1]["file"], "sfx/touch.ogg");
}

TEST_F(AudioPlayerTest, AnEndHandlerMayStartTheNextSound) {
  int first = AudioPlayer::play("sfx/touch.ogg");
  int next = -1;
  // The handler starts a sound and sets another handler while finished() is still at work, so the
  // player's records change in the middle of that call. The new sound must still be known
  // afterwards.
  AudioPlayer::setEndHandler(first, [&](int, const std::string&) {
    next = AudioPlayer::play("sfx/star.ogg");
    AudioPlayer::setEndHandler(next, [](int, const std::string&) {});
  });
  AudioPlayer::finished(first);
  EXPECT_TRUE(AudioPlayer::isKnown(next));
}

TEST_F(AudioPlayerTest, AllOperationsCoverTheKnownIds) {
  int a = AudioPlayer::play("sfx/touch.ogg");
  int b = AudioPlayer::play("sfx/theme.ogg", true);
  // The first sound, id 100, has ended, so the operations on all sounds must reach only id 101.
  // The calls made so far are cleared to leave just those in the list.
  AudioPlayer::finished(a);
  calls.clear();
  TraceCapture audio("audio");
  AudioPlayer::pauseAll();
  AudioPlayer::pause(b);  // already paused
  AudioPlayer::resumeAll();
  AudioPlayer::stopAll();
  // One pause, although pauseAll was followed by a pause of the same sound: the repeat is neither
  // forwarded nor traced.
  EXPECT_EQ(calls, (std::vector<std::string>{"pause 101", "resume 101", "stop 101"}));
  std::vector<std::string> ops;
  for (const auto& e : audio.events()) ops.push_back(e["op"]);
  EXPECT_EQ(ops, (std::vector<std::string>{"pause", "resume", "stop"}));
  EXPECT_FALSE(AudioPlayer::isKnown(b));
}

TEST_F(AudioPlayerTest, PreloadAndUncacheGoByFullPath) {
  TraceCapture audio("audio");
  LogCapture logs;
  AudioPlayer::preload("sfx/star.ogg");
  AudioPlayer::uncache("sfx/star.ogg");
  // The missing file gets a log line, but no backend call and no event.
  AudioPlayer::preload("sfx/none.ogg");
  EXPECT_EQ(calls, (std::vector<std::string>{"preload " + full("sfx/star.ogg"),
                                             "uncache " + full("sfx/star.ogg")}));
  ASSERT_EQ(audio.events().size(), 2u);
  EXPECT_EQ(audio.events()[0]["op"], "preload");
  EXPECT_EQ(audio.events()[0]["file"], "sfx/star.ogg");
  EXPECT_EQ(audio.events()[1]["op"], "uncache");
  EXPECT_EQ(logs.countContaining("sfx/none.ogg"), 1u);
}

// Order matters: the sound still playing is stopped first, and the backend is released last.
TEST_F(AudioPlayerTest, EndStopsEverythingAndReleasesTheBackend) {
  AudioPlayer::play("sfx/theme.ogg", true);
  AudioPlayer::end();
  EXPECT_EQ(calls.back(), "release");
  EXPECT_EQ(calls[calls.size() - 2], "stop 100");
}

// With no backend the player hands out ids itself, positive and rising. No sound ends by itself
// here, so an id stays known until it is stopped. A missing file still gives -1, because that
// check belongs to the player.
TEST_F(AudioPlayerTest, WithoutABackendSoundsAreKnownUntilStopped) {
  AudioPlayer::setBackend(nullptr);
  int a = AudioPlayer::play("sfx/touch.ogg");
  int b = AudioPlayer::play("sfx/touch.ogg");
  EXPECT_GT(a, 0);
  EXPECT_GT(b, a);
  EXPECT_TRUE(AudioPlayer::isKnown(a));
  AudioPlayer::stop(a);
  EXPECT_FALSE(AudioPlayer::isKnown(a));
  EXPECT_TRUE(AudioPlayer::isKnown(b));
  LogCapture logs;
  EXPECT_EQ(AudioPlayer::play("sfx/missing.ogg"), -1);
}

}  // namespace
}  // namespace engine
