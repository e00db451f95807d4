// What the desktop program settles before its window opens: where the asset pack is and what is
// said when it is not whole, the data folder (and a session folder when that cannot be used),
// the desktop's remembered choices, and one copy per data folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/desktop/asset_lookup.h"
#include "platform/desktop/data_dir.h"
#include "platform/desktop/desktop_prefs.h"
#include "platform/desktop/instance_lock.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "nolu-setup-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, ignored);
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

TEST(DesktopAssetLookup, BesideTheProgramFirstThenTheXdgDataFolders) {
  EXPECT_EQ(assetFolderCandidates("/opt/nolu/bin", "/x/share:relative/share:/y/share/"),
            (std::vector<std::string>{"/opt/nolu/share/nolu-bayuseta", "/x/share/nolu-bayuseta",
                                      "/y/share/nolu-bayuseta"}));
  // Unset or empty: the XDG default; the program's own place is not named twice.
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    EXPECT_EQ(
        assetFolderCandidates("/usr/bin", unset),
        (std::vector<std::string>{"/usr/share/nolu-bayuseta", "/usr/local/share/nolu-bayuseta"}));
  }
  EXPECT_EQ(
      assetFolderCandidates("", nullptr),
      (std::vector<std::string>{"/usr/local/share/nolu-bayuseta", "/usr/share/nolu-bayuseta"}));
  EXPECT_FALSE(programDir().empty());
}

TEST(DesktopAssetLookup, TheFirstFolderThatExistsIsTaken) {
  TempFolder tmp;
  fs::create_directories(tmp.path() / "b");
  std::ofstream(tmp.path() / "c").close();
  const std::string a = (tmp.path() / "a").string(), b = (tmp.path() / "b").string(),
                    c = (tmp.path() / "c").string();
  EXPECT_EQ(firstFolder({a, c, b}), b);
  EXPECT_EQ(firstFolder({a, c}), "");
}

TEST(DesktopAssetLookup, TheMessageNamesTheFoldersAndWhatIsMissing) {
  const std::vector<std::string> folders = {"/usr/share/nolu-bayuseta", "/opt/share/nolu-bayuseta"};
  EXPECT_EQ(packProblem(folders, true, {}), "");
  const std::string none = packProblem(folders, false, essentialAssets());
  EXPECT_EQ(none,
            "Nolu Bayuseta cannot find its pictures and sounds. It looked in:\n"
            "  /usr/share/nolu-bayuseta\n  /opt/share/nolu-bayuseta\n"
            "Install the book again, or start it with --assets FOLDER.");
  EXPECT_EQ(packProblem({folders[0]}, true, {"fonts/Arial.ttf"}),
            "The pictures and sounds of Nolu Bayuseta are incomplete: fonts/Arial.ttf is missing "
            "from:\n  /usr/share/nolu-bayuseta\nInstall the book again, or start it with --assets "
            "FOLDER.");
  const std::string many = packProblem({folders[0]}, true, {"a", "b", "c", "d", "e"});
  EXPECT_NE(many.find("a, b, c and 2 more are missing"), std::string::npos) << many;
}

TEST(DesktopDataFolder, AFolderThatCannotBeMadeOrWrittenIsRefusedWithTheReason) {
  std::string why;
  // Nothing can be made in /proc, not even by root.
  EXPECT_FALSE(ensureDir("/proc/nolu-home/.local/share/nolu-bayuseta", why));
  EXPECT_NE(why, "");
  if (::geteuid() == 0) return;  // root writes into read-only folders
  TempFolder tmp;
  fs::create_directories(tmp.path() / "home");
  fs::permissions(tmp.path() / "home", fs::perms::owner_read | fs::perms::owner_exec);
  why.clear();
  EXPECT_FALSE(ensureDir((tmp.path() / "home").string(), why));
  EXPECT_NE(why, "");
}

TEST(DesktopDataFolder, MadeWhenMissingAndASessionFolderIsNewEachTime) {
  TempFolder tmp;
  std::string why;
  ASSERT_TRUE(ensureDir((tmp.path() / "a" / "b").string(), why)) << why;
  std::ofstream(tmp.path() / "file").close();
  EXPECT_FALSE(ensureDir((tmp.path() / "file").string(), why));
  EXPECT_NE(why, "");
  const std::string one = makeSessionDir(), two = makeSessionDir();
  EXPECT_TRUE(fs::is_directory(one));
  EXPECT_NE(one, two);
  fs::remove_all(one);
  fs::remove_all(two);
}

TEST(DesktopPrefsTest, TheFullscreenChoiceIsRemembered) {
  TempFolder tmp;
  EXPECT_FALSE(DesktopPrefs(tmp.path().string()).fullscreen());
  DesktopPrefs(tmp.path().string()).setFullscreen(true);
  EXPECT_TRUE(DesktopPrefs(tmp.path().string()).fullscreen());
  // Apart from the book's own settings file.
  EXPECT_TRUE(fs::exists(tmp.path() / "desktop.json"));
  EXPECT_FALSE(fs::exists(tmp.path() / "settings.json"));
}

// The lock is per process: the first copy is a child process that holds it until told to raise.
TEST(DesktopInstanceLock, ASecondCopyFindsTheFirstAndAsksItToRaise) {
  TempFolder tmp;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t first = ::fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    InstanceLock lock(tmp.path().string());
    const char held = lock.state() == InstanceLock::State::Held ? 'h' : 'x';
    if (::write(ready[1], &held, 1) != 1) ::_exit(3);
    // Ten seconds at most for the request.
    for (int i = 0; i < 1000; ++i) {
      if (takeRaiseRequest()) ::_exit(0);
      ::usleep(10000);
    }
    ::_exit(2);
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'h');
  {
    InstanceLock second(tmp.path().string());
    EXPECT_EQ(second.state(), InstanceLock::State::HeldByOther);
    EXPECT_EQ(second.holder(), first);
    EXPECT_TRUE(second.askHolderToRaise());
  }
  int status = 0;
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  // The first copy noted the request (and was not ended by the signal).
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Once it has gone, the lock is free again.
  InstanceLock again(tmp.path().string());
  EXPECT_EQ(again.state(), InstanceLock::State::Held);
}

TEST(DesktopInstanceLock, AFolderWithoutRoomForTheLockHoldsNothing) {
  InstanceLock lock("/proc/no-such-folder");
  EXPECT_EQ(lock.state(), InstanceLock::State::Unavailable);
  EXPECT_FALSE(lock.askHolderToRaise());
}

}  // namespace
}  // namespace desktop
