// The monkey on an application with planted faults: it stops at the fault, names the seed and
// the event, and leaves a nolu-sim script that brings the application to the same fault.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/headless/host.h"
#include "engine/scene/director.h"
#include "faulty_app.h"
#include "test_files.h"
#include "tools/monkey/monkey_replay.h"
#include "tools/monkey/monkey_run.h"
#include "tools/monkey/replay_script.h"
#include "tools/sim/runner.h"

namespace reliability_test {
namespace {

// The monkey is run in-process over an application from faultyApp, with the wanted faults switched
// on by PlantedFaults, and judged by its exit status and by the text it wrote to two string
// streams. The script's path is taken from the fault message itself, so a test that goes on to
// replay or read the script also checks that the message leads to it. Each run has a fixed seed
// and a budget of events, which has to be large enough for the monkey to reach the planted fault.
struct MonkeyRun {
  int status = 0;
  std::string out, err;
};

// One folder serves as asset folder and output folder, so scripts land beside the assets. An empty
// mix keeps the default weights; a refused one fails the test but the run still goes ahead.
MonkeyRun runMonkey(const PlantedFaults& faults, const std::string& outDir, uint64_t seed,
                    int64_t events, const std::string& mix = "") {
  monkey::MonkeyOptions options;
  options.events = events;
  options.seed = seed;
  options.assets = {outDir};
  options.outDir = outDir;
  std::string error;
  if (!mix.empty()) {
    EXPECT_TRUE(options.mix.apply(mix, error)) << error;
  }
  std::ostringstream out, err;
  MonkeyRun run;
  run.status = monkey::runMonkey(options, faultyApp(faults), out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Nothing is put between the folder and the name, so dir must end in a separator. Seed 3 and
// launch 0 give "monkey-seed3-0.sim".
std::string replayPath(const std::string& dir, uint64_t seed, int launch) {
  return dir + "monkey-seed" + std::to_string(seed) + "-" + std::to_string(launch) + ".sim";
}

// The script that the fault message names after "--script ".
std::string reportedScript(const std::string& err) {
  size_t at = err.find("--script ");
  if (at == std::string::npos) return "";
  // The 9 skips "--script " with its space. Extraction stops at the next whitespace, so the path
  // must hold none.
  std::istringstream rest(err.substr(at + 9));
  std::string path;
  rest >> path;
  return path;
}

// A file that cannot be opened gives an empty list, and a newline at the end adds no empty line,
// so back() is the last command.
std::vector<std::string> lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(MonkeyFaultsTest, ABrokenInvariantStopsTheRunWithAScriptThatReplaysIt) {
  test_support::TempDir dir("nolu-monkey");
  MonkeyRun run = runMonkey({.badGeometry = true}, dir.path(), 5, 20000);
  ASSERT_EQ(run.status, monkey::kExitFault) << run.out << run.err;
  EXPECT_NE(run.err.find("FAULT with seed 5 at event "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("non-finite"), std::string::npos) << run.err;
  const std::string script = reportedScript(run.err);
  ASSERT_TRUE(std::filesystem::exists(script)) << run.err;

  // Replayed by the simulator's runner, the script leaves the button at a NaN position.
  std::ifstream in(script);
  std::string error;
  std::optional<monkey::ReadScript> read = monkey::readScript(in, error);
  ASSERT_TRUE(read) << error;
  test_support::TempDir data("nolu-replay");
  {
    // The replay takes screen, epoch and application seed from the script, since a different start
    // could lead the same commands elsewhere.
    const monkey::ReplayOptions& o = read->options;
    engine::headless::Host host(
        engine::headless::Options{{dir.path()}, data.path(), o.screen, o.epoch, o.appSeed});
    sim::AppHooks app = faultyApp({.badGeometry = true});
    ASSERT_TRUE(host.launch(app.startup));
    sim::Runner runner(host, app);
    for (const sim::Command& command : read->commands) ASSERT_TRUE(runner.execute(command, error));
    // The runner is only asked to execute the commands, so the broken state is looked up by hand:
    // the first child of the scene's first child.
    engine::Scene* scene = engine::Director::instance().runningScene();
    ASSERT_NE(scene, nullptr);
    const engine::NodePtr& layer = scene->children().front();
    EXPECT_TRUE(std::isnan(layer->children().front()->position().x));
  }

  // And the monkey's replay mode finds the same fault at the same command.
  monkey::MonkeyOptions options;
  options.assets = {dir.path()};
  options.replay = script;
  std::ostringstream out, err;
  EXPECT_EQ(monkey::replayWithChecks(options, faultyApp({.badGeometry = true}), out, err),
            monkey::kExitFault);
  // The fault has to come at the script's last command, counted from 1: a script of 12 commands
  // must give "at command 12: ". The colon keeps 12 from matching 120.
  EXPECT_NE(err.str().find("at command " + std::to_string(read->commands.size()) + ": "),
            std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find("non-finite"), std::string::npos) << err.str();
}

TEST(MonkeyFaultsTest, ACrashIsReportedWithTheEventThatCausedIt) {
  test_support::TempDir dir("nolu-monkey");
  MonkeyRun run = runMonkey({.crash = true}, dir.path(), 9, 20000);
  ASSERT_EQ(run.status, monkey::kExitFault) << run.out << run.err;
  EXPECT_NE(run.err.find("FAULT with seed 9 at event "), std::string::npos) << run.err;
  // Signal 6 is SIGABRT. The test goes on after the crash, so runMonkey has to report it as a
  // status and not die with the application.
  EXPECT_NE(run.err.find("signal 6"), std::string::npos) << run.err;

  // The script's last command is the tap on the crash button.
  std::vector<std::string> script = lines(reportedScript(run.err));
  ASSERT_FALSE(script.empty());
  std::istringstream last(script.back());
  std::string command;
  float x = 0, y = 0;
  last >> command >> x >> y;
  EXPECT_EQ(command, "tap") << script.back();
  // The button's centre is the reference, so a hit lies at most half its size away on each axis.
  EXPECT_LE(std::abs(x - kCrashButtonX), kButtonSize / 2) << script.back();
  EXPECT_LE(std::abs(y - kButtonY), kButtonSize / 2) << script.back();
}

TEST(MonkeyFaultsTest, AnApplicationThatEndsIsLaunchedAgainUntilTheBudgetIsSpent) {
  test_support::TempDir dir("nolu-monkey");
  // Kinds not named in the mix keep their weights, and with these four at zero the others come up
  // more often, among them what ends the application. The 600 events are the total over the
  // launches, not a budget for each.
  MonkeyRun run = runMonkey({}, dir.path(), 3, 600, "tap=0,drag=0,idle=0,linger=0");
  ASSERT_EQ(run.status, monkey::kExitNoFault) << run.out << run.err;
  EXPECT_NE(run.out.find("seed 3: 600 events over "), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("over 1 launches"), std::string::npos) << run.out;
  // Nothing went wrong: no replay scripts are left behind.
  EXPECT_FALSE(std::filesystem::exists(replayPath(dir.path(), 3, 0)));
}

}  // namespace
}  // namespace reliability_test
