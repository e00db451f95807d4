// A process killed at any moment while it saves settings leaves a file that loads, with the
// last value it had saved (or the one it was saving); and while it saves, readers always see a
// whole file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/io/settings_store.h"
#include "test_support.h"

namespace engine {
namespace {

// Saves counter+1, counter+2, ... and reports each value on the pipe once it is saved.
[[noreturn]] void writeForever(const std::string& path, int reportFd) {
  setLogSink(nullptr);
  SettingsStore& store = SettingsStore::instance();
  store.open(path);
  // A large entry makes every save long enough to be killed half-way.
  store.setString("padding", std::string(16 * 1024, 'p'));
  for (int value = store.getInt("counter", 0) + 1;; ++value) {
    store.setInt("counter", value);
    if (write(reportFd, &value, sizeof value) != sizeof value) _exit(1);
  }
}

// The last value the child reported, reading until it is gone.
int lastReported(int fd, int last) {
  int value = 0;
  while (read(fd, &value, sizeof value) == sizeof value) last = value;
  return last;
}

TEST(SettingsCrashTest, AKilledWriterNeverLeavesABrokenStore) {
  test::TempDir dir;
  std::string path = dir.file("settings.json");
  std::mt19937 rng(20240611);
  int saved = 0;
  for (int round = 0; round < 25; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      writeForever(path, fds[1]);
    }
    close(fds[1]);
    // Let the child save a few values, then kill it after a random number of reads of the
    // file, so the kill lands at a different point of a save each round. Every read must see
    // a whole file too: a reader never catches a save half-way.
    int reports = std::uniform_int_distribution<int>(1, 5)(rng);
    int value = 0;
    for (int i = 0; i < reports; ++i) {
      ASSERT_EQ(read(fds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value));
    }
    int reads = std::uniform_int_distribution<int>(0, 30)(rng);
    for (int i = 0; i < reads; ++i) ASSERT_TRUE(SettingsStore::fileLoads(path)) << "read " << i;
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    saved = lastReported(fds[0], value);
    close(fds[0]);

    ASSERT_TRUE(SettingsStore::fileLoads(path)) << "round " << round;
    SettingsStore& store = SettingsStore::instance();
    store.open(path);
    int stored = store.getInt("counter", -1);
    // The save after the last report may have completed just before the kill.
    EXPECT_TRUE(stored == saved || stored == saved + 1)
        << "round " << round << ": stored " << stored << ", last saved " << saved;
  }
}

}  // namespace
}  // namespace engine
