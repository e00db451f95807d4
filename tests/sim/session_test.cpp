// Whole nolu-sim runs on the test application: command line, start event, script, trace, exit.
#include "tools/sim/session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/actions/actions.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/director.h"
#include "fixtures.h"
#include "sim_session.h"
#include "test_app.h"
#include "tools/sim/options.h"

namespace simtest {
namespace {

// Every test gets a new fixture. A test changes the hooks or the scene first and then calls run,
// which may be called several times and uses the same folders each time.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest() {
    // The assets folder has to exist, because a run with a missing one ends with status 2 before
    // anything starts.
    std::filesystem::create_directories(folders.assets());
    hooks.startup = startTestApp;
    // The scene is set through a free function and not kept in the fixture, so it is put back here
    // for tests that follow one with a scene of its own.
    setTestScene(probeScene);
  }
  SimRun run(const std::string& script, std::vector<std::string> args = {}) {
    return runSim(folders, hooks, script, std::move(args));
  }

  Folders folders;
  sim::AppHooks hooks;
};

// The window size is in design units. At 1280x1024 the height is fixed at 768, so the width
// becomes 1280 * 768 / 1024 = 960. At 1280x720 the policy is show-all and the window keeps the
// full design size of 1024x768.
TEST_F(SessionTest, StartEventDescribesTheScreenAfterStartUp) {
  struct Case {
    std::string screen;
    nlohmann::json expected;
  };
  const Case cases[] = {
      {"1024x768",
       {{"screen", {1024, 768}},
        {"design", {1024, 768}},
        {"policy", "fixed-height"},
        {"win", {1024, 768}}}},
      {"1280x720",
       {{"screen", {1280, 720}},
        {"design", {1024, 768}},
        {"policy", "show-all"},
        {"win", {1024, 768}}}},
      {"1280x1024",
       {{"screen", {1280, 1024}},
        {"design", {1024, 768}},
        {"policy", "fixed-height"},
        {"win", {960, 768}}}},
  };
  for (const Case& c : cases) {
    // An empty script is enough, since the start event does not depend on a command.
    SimRun r = run("", {"--screen", c.screen});
    ASSERT_EQ(r.status, 0) << r.err;
    auto start = r.eventsOf("start");
    ASSERT_EQ(start.size(), 1u) << c.screen;
    nlohmann::json fields = start[0];
    // Time, kind and version are taken out and checked on their own. What is left must equal the
    // expected object exactly, so a field added to the start event fails here until the table has
    // it.
    fields.erase("t");
    fields.erase("ev");
    EXPECT_EQ(fields["version"], NOLU_VERSION);
    fields.erase("version");
    EXPECT_EQ(fields, c.expected) << c.screen;
    EXPECT_EQ(start[0]["t"], 0);
  }
}

TEST_F(SessionTest, TraceLinesBeginWithTimeAndKind) {
  SimRun r = run("wait 0.1\ntap 10 10\n");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_FALSE(r.lines.empty());
  // This looks at the raw text because nlohmann::json sorts its keys, so a parsed event no longer
  // shows the order in which they were written.
  for (const std::string& line : r.lines) {
    EXPECT_EQ(line.rfind("{\"t\":", 0), 0u) << line;
    EXPECT_NE(line.find(",\"ev\":"), std::string::npos) << line;
  }
  EXPECT_NE(std::find(r.lines.begin(), r.lines.end(),
                      R"({"t":0.1,"ev":"probe","at":[10.0,10.0],"what":"began"})"),
            r.lines.end());
}

TEST_F(SessionTest, BadScriptLineStopsTheRunWithItsNumber) {
  SimRun r = run("tap 1 1\n# a comment\n\nwait two\ntap 2 2\n");
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("(standard input):4: wait: 'two' is not a number of seconds"),
            std::string::npos)
      << r.err;
  auto began = r.probes("began");
  ASSERT_EQ(began.size(), 1u) << "the tap before the bad line ran, the one after did not";
  EXPECT_EQ(began[0]["at"][0], 1.0);
}

// Status 2 stands for a command line that cannot be used. It comes with the usage text and an
// empty trace, so nothing of the application has run by then. The rows cover unknown options,
// missing or malformed values, and files or folders that cannot be opened.
TEST_F(SessionTest, BadCommandLinesExitWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--seed"},
      {"--seed", "-3"},
      {"--seed", "x"},
      {"--screen", "0x768"},
      {"--screen", "1024"},
      {"--screen", "1024x768x2"},
      {"--epoch", "1.5"},
      {"--max-time", "-1"},
      {"--max-time", "soon"},
      {"--script", "/nonexistent/script.sim"},
      {"--trace", "/nonexistent/folder/trace.jsonl"},
      {"--assets", "/nonexistent/assets"},
  };
  for (const auto& args : cases) {
    SimRun r = run("", args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_NE(r.err.find("usage: nolu-sim"), std::string::npos) << args[0];
    EXPECT_TRUE(r.trace.empty()) << args[0];
  }
}

TEST_F(SessionTest, AssetsMayBeGivenSeveralTimesInOrder) {
  EXPECT_EQ(sim::parseOptions({"--assets", "/studio", "--assets=/pack.zip"}).options.assets,
            (std::vector<std::string>{"/studio", "/pack.zip"}));
  // The default folder is used only when no --assets is given; in the check above it is not added
  // to the two named ones.
  EXPECT_EQ(sim::parseOptions({}).options.assets, std::vector<std::string>{NOLU_DEFAULT_ASSET_DIR});
  // A file that is no archive cannot serve, even after a good folder.
  const std::string notes = folders.root.path() + "/notes.txt";
  std::ofstream(notes) << "not a zip";
  // runSim has already put the good assets folder in front, so this file is the second source and
  // still stops the run.
  SimRun r = run("", {"--assets", notes});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("is not a readable zip archive"), std::string::npos) << r.err;
}

TEST_F(SessionTest, OptionsTakeEqualsToo) {
  SimRun r = run("", {"--screen=1280x720"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.eventsOf("start")[0]["policy"], "show-all");
}

TEST_F(SessionTest, ScriptAndTraceFiles) {
  const std::string script = folders.root.path() + "/s.sim";
  const std::string trace = folders.root.path() + "/t.jsonl";
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the run reads it.
  std::ofstream(script) << "wait 1\ndump\n";
  SimRun r = run("", {"--script", script, "--trace", trace});
  ASSERT_EQ(r.status, 0) << r.err;
  // With --trace the events go to the file and standard output stays empty.
  EXPECT_TRUE(r.trace.empty());
  std::ifstream in(trace);
  // The loop keeps the last line only. It must be the dump, as that is the script's last command
  // and no event may follow it.
  std::string last, line;
  while (std::getline(in, line)) last = line;
  EXPECT_EQ(nlohmann::json::parse(last)["ev"], "dump");
}

// An application that ends itself is a normal end with status 0, even though the script still has
// commands.
TEST_F(SessionTest, ApplicationEndingStopsTheRun) {
  setTestScene([] {
    auto scene = probeScene();
    scene->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1),
         engine::CallFunc::create([] { engine::Director::instance().end(); })}));
    return scene;
  });
  SimRun r = run("wait 5\ntap 1 1\n");
  EXPECT_EQ(r.status, 0) << r.err;
  auto exit = r.eventsOf("exit");
  ASSERT_EQ(exit.size(), 1u);
  // The action fires on a frame, so the exit may come up to one frame after 1 s. The tolerance of
  // 0.02 covers a frame of 1/60 s, about 0.0167.
  EXPECT_NEAR(exit[0]["t"].get<double>(), 1.0, 0.02);
  // The rest of that frame still runs; nothing after it does.
  EXPECT_EQ(r.trace.back()["t"], exit[0]["t"]);
  EXPECT_TRUE(r.probes("began").empty());
}

TEST_F(SessionTest, QuitStopsTheRun) {
  // The last line would give status 3 if it were parsed, so status 0 shows that lines after quit
  // are not even looked at.
  SimRun r = run("quit\ntap 1 1\nnot even a command\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.probes("began").empty());
}

// The cap cuts into a running wait: the clock stops at exactly 0.5 instead of 100, the tap is not
// reached, and the status is still 0.
TEST_F(SessionTest, MaxTimeCapsTheClock) {
  SimRun r = run("wait 100\ntap 1 1\n", {"--max-time", "0.5"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.probes("frame").back()["t"], 0.5);
  EXPECT_TRUE(r.probes("began").empty());
}

// The first tap comes at 0.2 s, before the cap of 0.3. The second would come at 0.4 s and is
// dropped, and the last event carries the time of the cap.
TEST_F(SessionTest, MaxTimeLetsEarlierCommandsRun) {
  SimRun r = run("wait 0.2\ntap 1 1\nwait 0.2\ntap 2 2\nwait 5\n", {"--max-time", "0.3"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.probes("began").size(), 1u);
  EXPECT_EQ(r.trace.back()["t"], 0.3);
}

TEST_F(SessionTest, DumpAndSettingsWriteTheirEvents) {
  SimRun r = run("dump\nsettings\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto dump = r.eventsOf("dump");
  ASSERT_EQ(dump.size(), 1u);
  EXPECT_EQ(dump[0]["tree"]["type"], "Scene");
  auto settings = r.eventsOf("settings");
  ASSERT_EQ(settings.size(), 1u);
  EXPECT_TRUE(settings[0]["entries"].is_object());
}

TEST_F(SessionTest, SeedAndEpochReachTheApplication) {
  setTestScene([] {
    // Drawn while the scene is being made, so the seed must be in place before the application
    // starts.
    probe("random", {{"value", engine::random::intInRange(0, 1000000000)}});
    auto scene = engine::Scene::create();
    scene->runAction(
        engine::Sequence::create({engine::DelayTime::create(2), engine::CallFunc::create([] {
                                    probe("wall", {{"s", engine::clock::wallSeconds()}});
                                  })}));
    return scene;
  });
  // Each call is a complete run with the given seed. The script waits 3 s so that the probe of the
  // wall clock, due after 2 s, has been written.
  auto drawn = [&](const char* seed) {
    SimRun r = run("wait 3\n", {"--seed", seed, "--epoch", "1700000000"});
    // The wall clock is the epoch plus simulated time, 1700000000 + 2, however long the run really
    // takes.
    EXPECT_EQ(r.probes("wall").at(0)["s"], 1700000002);
    return r.probes("random").at(0)["value"].get<int>();
  };
  EXPECT_EQ(drawn("7"), drawn("7"));
  EXPECT_NE(drawn("7"), drawn("8"));
}

// The fixture sets no screenshot hook. The command is then an error at its own line, and the tap
// after it does not run.
TEST_F(SessionTest, ScreenshotWithoutARendererIsAClearError) {
  SimRun r = run("wait 1\nscreenshot out.png\ntap 1 1\n");
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("(standard input):2: screenshot needs the software renderer"),
            std::string::npos)
      << r.err;
  EXPECT_TRUE(r.probes("began").empty());
}

TEST_F(SessionTest, ScreenshotMakesTheFolderAndReportsFailure) {
  std::vector<std::string> asked;
  hooks.screenshot = [&asked](const std::string& path, bool) {
    asked.push_back(path);
    // True for the first request and false for the second, which makes the second screenshot the
    // one that fails.
    return asked.size() == 1;
  };
  const std::string first = folders.root.path() + "/shots/a/one.png";
  SimRun r = run("screenshot " + first + "\nscreenshot two.png\ntap 1 1\n");
  EXPECT_EQ(asked, (std::vector<std::string>{first, "two.png"}));
  // The hook writes no file and makes no folder, so the folder must have been made by the run
  // before or around the call.
  EXPECT_TRUE(std::filesystem::is_directory(folders.root.path() + "/shots/a"));
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("(standard input):2: screenshot two.png was not written"), std::string::npos)
      << r.err;
}

// Screenshots written while the script goes on: each is finished before the next begins and
// before the run ends, and one that could not be finished fails the run at its own line.
TEST_F(SessionTest, ScreenshotsWrittenMeanwhileAreFinishedInOrder) {
  // Two hooks work together here: screenshot begins a picture, and screenshotWritten waits for it
  // and tells whether it was written. A failure is therefore noticed later than the command that
  // caused it, yet must be reported with that command's line.
  struct Case {
    const char* what;
    std::string script;
    int failingWrite;  // 1-based; 0: none fails
    int status;
    const char* error;
  };
  const Case cases[] = {
      {"all written", "screenshot a.png\nwait 1\nscreenshot b.png\ntap 1 1\n", 0, 0, ""},
      {"the first fails, noticed at the second",
       "screenshot a.png\nwait 1\nscreenshot b.png\ntap 1 1\n", 1, 3,
       "(standard input):1: screenshot a.png was not written"},
      {"the last fails, noticed at the end", "screenshot a.png\nwait 1\nscreenshot b.png\n", 2, 3,
       "(standard input):3: screenshot b.png was not written"},
      {"a bad line still finishes the one in flight", "screenshot a.png\nbogus\n", 0, 3,
       "(standard input):2:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> events;
    int finished = 0;
    // Both hooks refer to variables of this turn of the loop, so they have to be set anew before
    // each run.
    hooks.screenshot = [&events](const std::string& path, bool) {
      events.push_back("start " + path);
      return true;
    };
    hooks.screenshotWritten = [&events, &finished, &c] {
      events.emplace_back("finish");
      // The count is raised before it is compared. With failingWrite 2 the first call gives 1 and
      // succeeds, and the second gives 2 and fails; with 0 no call can match.
      return ++finished != c.failingWrite;
    };
    SimRun r = run(c.script);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    ASSERT_FALSE(events.empty());
    // However the run ended, no picture may be left in flight.
    EXPECT_EQ(events.back(), "finish");
    // The full order is checked only where the second picture is sure to begin: not when the first
    // write fails, and not in the script that never asks for b.png.
    if (c.failingWrite != 1 && c.script.find("b.png") != std::string::npos) {
      EXPECT_EQ(events,
                (std::vector<std::string>{"start a.png", "finish", "start b.png", "finish"}));
    }
  }
}

// Exported functions as the application defines them, reading their string as JNI code does.
void testPaused(JNIEnv*, jclass cls) { probe("java-paused", {{"class", cls != nullptr}}); }
void testResumed(JNIEnv*, jclass) { probe("java-resumed"); }
void testCopied(JNIEnv* env, jclass, jstring path) {
  const char* chars = env->GetStringUTFChars(path, nullptr);
  // The length is in bytes of modified UTF-8, not in characters. The text is copied here because
  // chars may not be used after the release.
  std::string text(chars, static_cast<size_t>(env->GetStringUTFLength(path)));
  env->ReleaseStringUTFChars(path, chars);
  // Makes a new Java string and reads it back, so the test covers both directions of the string
  // functions.
  jstring copy = env->NewStringUTF(text.c_str());
  probe("java-copied", {{"path", text}, {"copy", env->GetStringUTFChars(copy, nullptr)}});
}

// The functions are given in the order paused, resumed, copied. The path contains a blank and must
// arrive whole, and the class argument must not be null.
TEST_F(SessionTest, JavaNotificationsGoThroughTheExportedFunctions) {
  hooks.java = {testPaused, testResumed, testCopied};
  SimRun r = run("java paused\njava resumed\njava copied /sdcard/DCIM/shot 1.png\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.probes("java-paused").at(0)["class"], true);
  EXPECT_EQ(r.probes("java-resumed").size(), 1u);
  EXPECT_EQ(r.probes("java-copied").at(0)["path"], "/sdcard/DCIM/shot 1.png");
  EXPECT_EQ(r.probes("java-copied").at(0)["copy"], "/sdcard/DCIM/shot 1.png");
}

TEST_F(SessionTest, MissingExportIsABadLine) {
  hooks.java.onAppPaused = testPaused;
  SimRun r = run("java paused\njava resumed\n");
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("(standard input):2:"), std::string::npos) << r.err;
}

// Time goes on in the background, but no frame is drawn. The frame at 0.5 is followed by the one
// at 2.5 + 1/60, written as 2.517, and the last 0.05 s hold three frames up to 2.55.
TEST_F(SessionTest, BackgroundStopsFramesUntilForeground) {
  SimRun r = run("wait 0.5\nbackground\nwait 2\nforeground\nwait 0.05\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<double> times;
  for (const auto& e : r.probes("frame")) times.push_back(e["t"].get<double>());
  ASSERT_GE(times.size(), 3u);
  EXPECT_EQ(times[times.size() - 4], 0.5);
  EXPECT_EQ(times[times.size() - 3], 2.517);
  EXPECT_EQ(times.back(), 2.55);
}

// The host sets up the data folder and the settings store before the application starts: what it
// logs then reaches the trace like every later line.
TEST_F(SessionTest, LogLinesOfTheSetUpAreInTheTrace) {
  // A plain file in the place of a parent folder, so that creating a data folder below it must
  // fail.
  const std::string blocker = folders.root.path() + "/a-file";
  writeFile(blocker, "not a folder");
  struct Case {
    std::string name;
    // Runs just before the session, to leave the disk in the state that the case needs.
    std::function<void()> prepare;
    std::vector<std::string> args;
    std::string logged;
  };
  const Case cases[] = {
      {"damaged settings",
       [&] {
         // The run has not made the data folder yet, and the damaged file must be there before the
         // settings are opened.
         std::filesystem::create_directories(folders.data());
         writeFile(folders.data() + "/settings.json", "garbage\n");
       },
       {},
       "kept as " + folders.data() + "/settings.json.bad"},
      {"data folder under a file",
       [] {},
       {"--data", blocker + "/data"},
       "cannot create the data folder " + blocker + "/data"},
  };
  for (const Case& c : cases) {
    c.prepare();
    // The --data of the second case comes after the one from runSim, and the expected message
    // shows that the later one counts. Neither problem stops the run, so the status stays 0.
    SimRun r = run("until 1\n", c.args);
    ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
    bool found = false;
    for (const auto& e : r.eventsOf("log")) {
      // Other log lines may appear as well; one that contains the expected text is enough.
      found = found || e["text"].get<std::string>().find(c.logged) != std::string::npos;
    }
    EXPECT_TRUE(found) << c.name << ": no log line with " << c.logged;
  }
}

// An application that refuses to start gives status 1, apart from 2 for the command line and 3 for
// the script. The start event is missing because it belongs to a start-up that succeeded.
TEST_F(SessionTest, ApplicationThatDoesNotStart) {
  hooks.startup = stopTestApp;
  SimRun r = run("wait 1\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("did not start"), std::string::npos);
  EXPECT_TRUE(r.eventsOf("start").empty());
}

}  // namespace
}  // namespace simtest
