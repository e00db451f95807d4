// Writes that fail while the application runs: a data folder it may not write in, and a disk
// with no room left (a file-size limit of zero: every write of a file fails, as on a full disk).
// The failures are logged, the application goes on (a whole tour), the values changed stay in
// memory for the session, and the file keeps the values saved before, which the next launch reads.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app_runs.h"
#include "services/audio/quelto_audio.h"
#include "services/userdata/quelto_user_data.h"
#include "test_files.h"

namespace reliability_test {
namespace {

constexpr const char* kNote = "reliabilityNote";

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The folder may be read but not written; as the superuser writes anywhere, the child gives up
// its rights for those of "nobody".
bool makeReadOnly(const std::string& dir) {
  if (chmod(dir.c_str(), 0555) != 0) return false;
  if (geteuid() != 0) return true;
  constexpr uid_t kNobody = 65534;
  return setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

bool fillTheDisk(const std::string&) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit none{0, 0};
  return setrlimit(RLIMIT_FSIZE, &none) == 0;
}

// Exit codes of the child, one per thing that went wrong.
enum Failure {
  kFaultNotSet = 10,
  kNoLaunch,
  kOldValueNotRead,
  kWriteNotLogged,
  kChangeNotInMemory,
  kTourStopped,
};

int runWithFailingWrites(const std::string& dataDir, bool (*fault)(const std::string&)) {
  if (!fault(dataDir)) return kFaultNotSet;
  test_support::AppHarness app({.dataDir = dataDir});
  if (!app.launch()) return kNoLaunch;
  if (QueltoAudio::isMusicEnabled()) return kOldValueNotRead;
  // The menu's music switch, as its callback sets it, and a scrambled value.
  QueltoAudio::setMusicEnabled(true);
  QueltoUserData::SaveStringData(kNote, "lost");
  if (!app.logged("not saved")) return kWriteNotLogged;
  if (!QueltoAudio::isMusicEnabled()) return kChangeNotInMemory;
  if (!runCommands(app, tourCommands("read-by-myself.sim"))) return kTourStopped;
  return 0;
}

TEST(WriteFailureTest, FailingWritesAreLoggedAndTheSavedValuesStay) {
  struct Case {
    const char* what;
    bool (*fault)(const std::string&);
  };
  const Case cases[] = {{"a read-only data folder", makeReadOnly}, {"a full disk", fillTheDisk}};
  for (const Case& c : cases) {
    test_support::TempDir data("nolu-write-failure");
    const std::string settingsFile = data.path() + "settings.json";
    {
      test_support::AppHarness app({.dataDir = data.path()});
      ASSERT_TRUE(app.launch());
      QueltoAudio::setMusicEnabled(false);
      QueltoUserData::SaveStringData(kNote, "kept");
    }
    const std::string before = contents(settingsFile);
    ASSERT_FALSE(before.empty());

    int status = inChild([&] { return runWithFailingWrites(data.path(), c.fault); });
    chmod(data.path().c_str(), 0700);
    EXPECT_TRUE(exitedWith(status, 0)) << c.what << ": status " << status;
    EXPECT_EQ(contents(settingsFile), before) << c.what;

    test_support::AppHarness app({.dataDir = data.path()});
    ASSERT_TRUE(app.launch());
    EXPECT_FALSE(QueltoAudio::isMusicEnabled()) << c.what;
    EXPECT_EQ(QueltoUserData::LoadStringData(kNote, ""), "kept") << c.what;
  }
}

}  // namespace
}  // namespace reliability_test
