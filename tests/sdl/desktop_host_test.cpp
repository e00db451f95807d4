// The desktop program's command line, its data folder, and its answers to the Java side.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/trace.h"
#include "engine/io/files.h"
#include "engine/platform/java_bridge.h"
#include "engine/scene/application.h"
#include "engine/sdl/desktop_platform.h"
#include "platform/desktop/analytics_log.h"
#include "platform/desktop/data_dir.h"
#include "platform/desktop/host_methods.h"
#include "platform/desktop/options.h"
#include "platform/desktop/start_scene.h"

namespace desktop {
namespace {

// Feeds command lines, environment values and scene names to functions and compares what they
// return, then catches the effects of calls that return nothing: log lines through a swapped log
// sink, opened addresses through a trace sink, screen views through a file in a temporary folder.
// The option tests go through parse(), which puts a program name in front as argv[0], so a test
// lists just its arguments. HostMethodsTest registers the handlers afresh and reaches them by Java
// class, method and signature.
ParsedOptions parse(std::vector<const char*> args) {
  args.insert(args.begin(), "nolu");
  return parseOptions(static_cast<int>(args.size()), args.data());
}

TEST(DesktopOptions, ReadsEveryOption) {
  auto p = parse({"--assets", "/studio", "--data", "/d", "--window", "1280x720", "--fullscreen",
                  "--record", "/r.sim", "--assets", "/pack.zip"});
  // An empty error text means the line was accepted, so it is checked before the options are.
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.recordFile, "/r.sim");
  // A repeated --assets adds to the list, in the order given, instead of replacing the earlier
  // value.
  EXPECT_EQ(p.options.assets, (std::vector<std::string>{"/studio", "/pack.zip"}));
  EXPECT_EQ(p.options.dataDir, "/d");
  EXPECT_EQ(p.options.window, engine::Size(1280, 720));
  EXPECT_TRUE(p.options.fullscreen);
  EXPECT_TRUE(parse({"--help"}).options.help);
  EXPECT_TRUE(parse({"--version"}).options.version);
  EXPECT_EQ(parse({}).options.window, engine::Size(1024, 768));
}

TEST(DesktopOptions, ReadsTheDesktopHabits) {
  auto p = parse({"--mute", "--start", "page3-read-to-me"});
  ASSERT_EQ(p.error, "");
  EXPECT_TRUE(p.options.mute);
  EXPECT_EQ(p.options.start, "page3-read-to-me");
  // windowGiven tells a size that was asked for from the default one, which the size alone cannot
  // do: 1024x768 may be either.
  EXPECT_FALSE(p.options.windowGiven);
  EXPECT_TRUE(parse({"--window", "700x760"}).options.windowGiven);
}

TEST(DesktopOptions, RefusesBadCommandLines) {
  // The rows cover an option whose value is missing, sizes that are malformed or out of range, an
  // unknown option, a stray word, and start names that no scene has.
  const std::vector<std::vector<const char*>> bad = {{"--assets"},
                                                     {"--window", "1280"},
                                                     {"--window", "0x720"},
                                                     {"--window", "12x34x5"},
                                                     {"--window", "-5x10"},
                                                     {"--window", "99999x10"},
                                                     {"--frobnicate"},
                                                     {"stray"},
                                                     {"--start"},
                                                     {"--start", "page13"},
                                                     {"--start", "kitchen"},
                                                     {"--record"}};
  for (const auto& args : bad) EXPECT_NE(parse(args).error, "") << args.front();
}

TEST(DesktopDataDir, FollowsTheXdgRules) {
  EXPECT_EQ(defaultDataDir("/x/data", "/home/u"), "/x/data/nolu-bayuseta");
  EXPECT_EQ(defaultDataDir(nullptr, "/home/u"), "/home/u/.local/share/nolu-bayuseta");
  // Empty or relative XDG_DATA_HOME is to be ignored.
  EXPECT_EQ(defaultDataDir("", "/home/u"), "/home/u/.local/share/nolu-bayuseta");
  EXPECT_EQ(defaultDataDir("rel/dir", "/home/u"), "/home/u/.local/share/nolu-bayuseta");
  // With neither variable set, the test asks only for some non-empty path and leaves open which
  // one.
  EXPECT_NE(defaultDataDir(nullptr, nullptr), "");
}

TEST(DesktopStartScene, NamesMapToScenesAndReadingModes) {
  struct Case {
    const char* name;
    const char* sceneClass;  // null: refused
    bool readToMe;
  };
  // The refused rows mark the edges: pages run from 1 to 12 and game5 is one too many. The number
  // is typed without a leading zero although the class name has one (page7 gives SceneRead07,
  // page03 is refused). The read-to-me ending goes with pages only, and case counts.
  const Case cases[] = {
      {"menu", "SceneMenu", false},
      {"page1", "SceneRead01", false},
      {"page12", "SceneRead12", false},
      {"page7-read-to-me", "SceneRead07", true},
      {"end", "SceneTamat", false},
      {"game4", "SceneGame04", false},
      {"parents", "ScenePersetujuan", false},
      {"page0", nullptr, false},
      {"page13", nullptr, false},
      {"page03", nullptr, false},
      {"page", nullptr, false},
      {"game5", nullptr, false},
      {"-read-to-me", nullptr, false},
      {"game1-read-to-me", nullptr, false},
      {"Menu", nullptr, false},
  };
  for (const auto& c : cases) {
    const auto start = parseStartScene(c.name);
    if (!c.sceneClass) {
      EXPECT_FALSE(start) << c.name;
      continue;
    }
    ASSERT_TRUE(start) << c.name;
    EXPECT_EQ(start->sceneClass, c.sceneClass) << c.name;
    EXPECT_EQ(start->readToMe, c.readToMe) << c.name;
  }
}

// Links tapped on the more-apps page reach the opener whatever their scheme: only web and mail
// addresses go on to the system (which would run a file: link's program, or mount an smb: share).
// A machine without xdg-open: the address that could not be opened is named in the log.
TEST(DesktopPlatform, AnAddressThatCannotBeOpenedIsNamed) {
  std::vector<std::string> lines;
  engine::LogSink previous =
      engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
  // Copied into a string because the pointer from getenv may no longer hold the old value once
  // setenv has changed it.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  // With a PATH that leads nowhere, xdg-open cannot be found even on a machine that has it.
  setenv("PATH", "/nonexistent", 1);
  engine::sdl::DesktopPlatform platform{engine::sdl::WindowOptions{}};
  platform.openURL("https://apps.example.com/brand/nolu");
  // PATH and the sink are put back before the first ASSERT, which would leave the test early. The
  // sink also refers to the local list of lines.
  setenv("PATH", path.c_str(), 1);
  engine::setLogSink(previous);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("platform: cannot open https://apps.example.com/brand/nolu"))
      << lines[0];
}

TEST(DesktopPlatform, OpensNoAddressOfAnotherSchemeThanWebOrMail) {
  std::vector<std::string> lines;
  engine::LogSink previous =
      engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
  engine::sdl::DesktopPlatform platform{engine::sdl::WindowOptions{}};
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "smb://host/share"}) {
    // Emptied for each address, so that the count of one below belongs to this address alone.
    lines.clear();
    platform.openURL(url);
    ASSERT_EQ(lines.size(), 1u) << url;
    EXPECT_EQ(lines[0], std::string("platform: ") + url +
                            " is not opened (only http, https and mailto addresses are)");
  }
  engine::setLogSink(previous);
}

// Gives each test an empty log folder, newly registered host methods and a list of the addresses
// opened, and undoes the shared settings afterwards.
class HostMethodsTest : public ::testing::Test {
 protected:
  class NoApp : public engine::Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
  };

  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's folder. Tests
    // within one process share the name, so TearDown has to delete the folder.
    dir_ = std::filesystem::temp_directory_path() / ("nolu-host-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    // registerHostMethods is given addresses but no path; the writable folder set here is where
    // the screen view log ends up.
    engine::files::setWritableDir(dir_.string());
    // There is no Java machine behind these tests: the calls are answered by the host methods
    // registered below.
    engine::jni::attachVM(nullptr);
    engine::jni::clearHostMethods();
    // Opened addresses are seen as "url" trace events; events of other kinds are ignored.
    engine::trace::setSink([this](nlohmann::json e) {
      if (e["ev"] == "url") urls_.push_back(e["url"]);
    });
    // The order counts: rating page, more-apps page, mail address.
    registerHostMethods({"https://store.test/rate", "https://store.test/more", "mailto:a@b.test"});
  }

  void TearDown() override {
    // The sink holds a pointer to this fixture, so it must be gone before the fixture is.
    engine::trace::setSink(nullptr);
    engine::jni::clearHostMethods();
    std::filesystem::remove_all(dir_);
  }

  // A log that does not exist yet reads as an empty list, since the stream fails to open and the
  // loop never runs.
  std::vector<std::string> logLines() {
    std::ifstream in(dir_ / "analytics.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  NoApp app_;
  std::filesystem::path dir_;
  std::vector<std::string> urls_;
};

TEST_F(HostMethodsTest, StoreAndMailCallsOpenTheConfiguredAddresses) {
  const std::string cls = "com/queltoworks/wrapper/CreativeWrapper";
  engine::jni::callStaticVoidMethod(cls, "showRate", "()V");
  engine::jni::callStaticVoidMethod(cls, "showMore", "()V");
  engine::jni::callStaticVoidMethod(cls, "showMail", "()V");
  EXPECT_EQ(urls_, (std::vector<std::string>{"https://store.test/rate", "https://store.test/more",
                                             "mailto:a@b.test"}));
}

TEST_F(HostMethodsTest, ScreenViewsAreAppendedOneLineEach) {
  const std::string cls = "com/queltoworks/library/FirebaseWrapper";
  engine::jni::callStaticVoidMethod(cls, "logScreen", "(Ljava/lang/String;)V", {"SceneMenu"});
  engine::jni::callStaticVoidMethod(cls, "logScreen", "(Ljava/lang/String;)V", {"SceneRead03"});
  // Without a name nothing is written.
  engine::jni::callStaticVoidMethod(cls, "logScreen", "(Ljava/lang/String;)V", {});
  const auto lines = logLines();
  ASSERT_EQ(lines.size(), 2u);
  // Only the end is compared, because the time in front is that of the run.
  EXPECT_TRUE(lines[0].ends_with(" SceneMenu")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with(" SceneRead03")) << lines[1];
}

TEST_F(HostMethodsTest, ScreenViewLinesCarryAUtcTimeAndCannotBeSplit) {
  const std::string path = (dir_ / "analytics.log").string();
  // 86400 + 3661 seconds is one day, one hour, one minute and one second after the epoch. The line
  // break in the name must come out as a space, or one call would leave two lines.
  ASSERT_TRUE(appendScreenView(path, "Scene\nForged", 86400 + 3661));
  EXPECT_EQ(logLines(), (std::vector<std::string>{"1970-01-02T01:01:01Z Scene Forged"}));
  EXPECT_FALSE(appendScreenView((dir_ / "missing" / "a.log").string(), "SceneMenu", 0));
}

TEST_F(HostMethodsTest, TheLogIsRotatedWhenFullAndTwoFilesAreKept) {
  const std::string path = (dir_ / "analytics.log").string();
  // Lines of 33 bytes ("<20-character time> SceneRead0N"): a log of 100 bytes is full at its
  // fourth line.
  for (int i = 0; i < 4; ++i)
    ASSERT_TRUE(appendScreenView(path, "SceneRead0" + std::to_string(i), 0, 100));
  // The size is checked before a line is added: the fourth line finds 99 bytes, still under 100,
  // and brings the file to 132.
  EXPECT_EQ(std::filesystem::file_size(path), 4u * 33);
  // This line finds 132 bytes, so the full file moves to ".1" and the new one starts with
  // SceneMenu.
  ASSERT_TRUE(appendScreenView(path, "SceneMenu", 0, 100));
  EXPECT_EQ(logLines(), (std::vector<std::string>{"1970-01-01T00:00:00Z SceneMenu"}));
  EXPECT_EQ(std::filesystem::file_size(path + ".1"), 4u * 33);
  // The SceneMenu line takes 31 bytes, so these four find 31, 64, 97 and 130: the last one rotates
  // the log again.
  for (int i = 0; i < 4; ++i)
    ASSERT_TRUE(appendScreenView(path, "SceneGame0" + std::to_string(i), 0, 100));
  // The second rotation replaces the older file: never more than two.
  std::ifstream older(path + ".1");
  std::string first;
  std::getline(older, first);
  EXPECT_EQ(first, "1970-01-01T00:00:00Z SceneMenu");
  EXPECT_FALSE(std::filesystem::exists(path + ".2"));
}

}  // namespace
}  // namespace desktop
