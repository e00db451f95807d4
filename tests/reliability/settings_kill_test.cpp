// The application killed at random moments while it saves settings through its own services: the
// music switch (plain) and a counter in the scrambled store, saved frame after frame as the menu
// runs. After every kill the settings file loads, the next launch reads the last values saved, and
// the temporary file of a write the kill cut short is gone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "app_harness.h"
#include "engine/io/settings_store.h"
#include "services/audio/quelto_audio.h"
#include "services/userdata/quelto_user_data.h"
#include "test_files.h"

namespace reliability_test {
namespace {

constexpr const char* kCounter = "reliabilityCounter";

// The application runs its menu; every frame it saves counter+1 and then the music switch
// (on for even counters), and reports the counter on the pipe once both are saved.
[[noreturn]] void saveForever(const std::string& dataDir, int reportFd) {
  test_support::AppHarness app({.dataDir = dataDir});
  if (!app.launch()) _exit(2);
  app.host().advance(12);
  for (int value = QueltoUserData::LoadIntData(kCounter, 0) + 1;; ++value) {
    app.host().advanceFrames(1);
    QueltoUserData::SaveIntData(kCounter, value);
    QueltoAudio::setMusicEnabled(value % 2 == 0);
    if (write(reportFd, &value, sizeof value) != sizeof value) _exit(1);
  }
}

// Temporary files of the settings file's writes in the folder.
int temporaries(const std::string& folder) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    count += entry.path().filename().string().starts_with(".settings.json.tmp-");
  }
  return count;
}

int lastReported(int fd, int last) {
  int value = 0;
  while (read(fd, &value, sizeof value) == sizeof value) last = value;
  return last;
}

TEST(SettingsKillTest, TheLastSavedValuesLoadAfterAKillAtAnyMoment) {
  test_support::TempDir data("nolu-kill");
  const std::string settingsFile = data.path() + "settings.json";
  std::mt19937 rng(20240612);
  int saved = 0;
  for (int round = 0; round < 12; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      saveForever(data.path(), fds[1]);
    }
    close(fds[1]);
    // A random number of saves, then a random number of reads of the file before the kill, so
    // that it lands at a different point of a save each round; every read sees a whole file.
    int reports = std::uniform_int_distribution<int>(1, 40)(rng);
    int value = 0;
    for (int i = 0; i < reports; ++i) {
      ASSERT_EQ(read(fds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value))
          << "round " << round;
    }
    int reads = std::uniform_int_distribution<int>(0, 20)(rng);
    for (int i = 0; i < reads; ++i) ASSERT_TRUE(engine::SettingsStore::fileLoads(settingsFile));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
    saved = lastReported(fds[0], value);
    close(fds[0]);

    ASSERT_TRUE(engine::SettingsStore::fileLoads(settingsFile)) << "round " << round;
    test_support::AppHarness app({.dataDir = data.path()});
    ASSERT_TRUE(app.launch());
    EXPECT_EQ(temporaries(data.path()), 0)
        << "round " << round << ": a killed write's temporary file is left";
    int stored = QueltoUserData::LoadIntData(kCounter, -1);
    // The save after the last report may have been done just before the kill.
    ASSERT_TRUE(stored == saved || stored == saved + 1)
        << "round " << round << ": stored " << stored << ", last saved " << saved;
    // The switch is saved after the counter: with the counter of the last report, so is it.
    if (stored == saved) {
      EXPECT_EQ(QueltoAudio::isMusicEnabled(), saved % 2 == 0) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace reliability_test
