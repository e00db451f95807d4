// A session recorded as it is played (here by a script on the headless host, as the desktop
// program records a hand-played one) replays in nolu-sim with the same result.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/transition.h"
#include "fixtures.h"
#include "sim_session.h"
#include "test_app.h"
#include "tools/sim/runner.h"
#include "tools/sim/session_recorder.h"

namespace simtest {
namespace {

// A probe scene that fades into another probe scene after 0.5 s.
engine::ScenePtr changingScene() {
  // This scene replaces itself through its own action and not through a script command, so a
  // recording has to wait for the change. The second scene is built inside the callback, once the
  // 0.5 s have passed.
  engine::ScenePtr scene = probeScene();
  scene->runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.5f), engine::CallFunc::create([] {
         engine::Director::instance().replaceScene(
             engine::TransitionScene::create(engine::TransitionKind::Fade, 0.25f, probeScene()));
       })}));
  return scene;
}

// What the application saw: every probe with its time.
std::vector<std::string> seen(const std::vector<nlohmann::json>& events) {
  std::vector<std::string> out;
  for (const auto& e : events) {
    // Other kinds of event are dropped. What stays is dumped whole, so two lists are equal only
    // when the times agree as well.
    if (e.value("ev", "") != "probe" && e.value("ev", "") != "running") continue;
    out.push_back(e.dump());
  }
  return out;
}

TEST(SessionRecorder, WritesWhatReplaysTheSameSession) {
  const std::string played =
      "wait 0.1\ntap 100 200.25\nwait 0.5\ndown 10 10\nwait 0.05\nmove 20 30\nmove 40 50\n"
      "wait 0.1\nup 40 50\nkey back\npress menu\nwait 0.2\nrelease menu\ndown 5 5\n"
      "up -20 5\nwait 0.3\n";
  setTestScene(changingScene);
  Folders folders;
  std::filesystem::create_directories(folders.assets());
  std::ostringstream recorded;
  // Declared outside the block because the listener fills it by reference and the comparison after
  // the replay still reads it.
  std::vector<nlohmann::json> original;
  {
    // The host lives only in this block and is gone before the replay starts.
    engine::headless::Host host({{folders.assets()}, folders.data(), {1024, 768}, 0, 1});
    // Set before the launch, so that events of the start-up are collected too.
    host.setListener([&original](const nlohmann::json& e) { original.push_back(e); });
    sim::SessionRecorder recorder(recorded, "# recorded by the test\n");
    ASSERT_TRUE(host.launch(startTestApp));
    sim::AppHooks hooks;
    sim::Runner runner(host, hooks);
    std::istringstream script(played);
    std::ostringstream err;
    ASSERT_EQ(runner.run(script, err), sim::kExitOk) << err.str();
    // The recording is ended before its text is read below, where a closing until and quit are
    // expected.
    recorder.end();
  }
  const std::string script = recorded.str();
  EXPECT_EQ(script.rfind("# recorded by the test\nuntil-scene ProbeLayer\n", 0), 0u) << script;
  // A tap is recorded as its down and its up, and the relative wait as a point in time.
  EXPECT_NE(script.find("until 0.1\ndown 100 200.25\nup 100 200.25\n"), std::string::npos)
      << script;
  // The moves fall at 0.1 + 0.5 + 0.05 = 0.65 s and the up at 0.75 s. The fade starts near 0.5 s
  // and takes 0.25 s, so the new scene arrives between them.
  EXPECT_NE(script.find("move 40 50\nuntil-scene ProbeLayer\nup 40 50\n"), std::string::npos)
      << "the scene that came by itself, waited for: " << script;
  EXPECT_NE(script.find("down 5 5\nup -1e+06 -1e+06\n"), std::string::npos)
      << "a touch that slid off the screen is cancelled: " << script;
  // The waits of the played script add up to 1.25 s, and the expected ending is 16 characters
  // long.
  EXPECT_EQ(script.substr(script.size() - 16), "until 1.25\nquit\n") << script;

  sim::AppHooks hooks;
  hooks.startup = startTestApp;
  SimRun replay = runSim(folders, hooks, script);
  ASSERT_EQ(replay.status, 0) << replay.err << script;
  EXPECT_EQ(seen(replay.trace), seen(original));
  for (const auto& e : replay.eventsOf("expect")) EXPECT_EQ(e["ok"], true) << e;
}

}  // namespace
}  // namespace simtest
