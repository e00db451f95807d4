// The script commands that wait on, find and check the application's state, on a small scene
// of named nodes: until-scene, until-node, tap-node, expect ..., names, and what they trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/actions/actions.h"
#include "engine/audio/audio_player.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/transition.h"
#include "fixtures.h"
#include "sim_session.h"
#include "test_app.h"

namespace simtest {
namespace {

// Gives a plain node whose position is the corner its size extends from, so {100, 100, 50, 50}
// covers 100 to 150 on both axes. The positions, tap points and error texts in the tests below
// depend on these rectangles.
engine::NodePtr area(const std::string& name, engine::Rect r) {
  auto node = engine::Node::create();
  node->setName(name);
  node->setPosition(r.origin);
  node->setContentSize(r.size);
  return node;
}

engine::ScenePtr secondScene() {
  auto scene = engine::Scene::create();
  auto layer = ProbeLayer::create();
  layer->setName("SecondLayer");
  scene->addChild(layer);
  return scene;
}

// CheckLayer: named nodes in every state a tester meets; a sound at 0.5 s (1 s long), a node
// added at 1 s, and a 0.5 s fade to SecondLayer at 2 s.
engine::ScenePtr checksScene() {
  auto scene = engine::Scene::create();
  auto layer = ProbeLayer::create();
  layer->setName("CheckLayer");
  layer->addChild(area("Box", {100, 100, 50, 50}));
  layer->addChild(area("Twin", {300, 100, 20, 20}));
  layer->addChild(area("Twin", {400, 100, 20, 20}));
  // Inner is visible by its own flag but sits under an invisible parent. The test below expects it
  // to count as hidden, so visibility has to be judged through the parents too.
  auto hidden = area("Hidden", {500, 100, 10, 10});
  hidden->setVisible(false);
  hidden->addChild(area("Inner", {0, 0, 5, 5}));
  layer->addChild(hidden);
  // Fully transparent but still flagged visible: opacity 0 must count as hidden as well.
  auto faded = area("Faded", {600, 100, 10, 10});
  faded->setOpacity(0);
  layer->addChild(faded);
  // Edge spans x 1000 to 1100 and is cut by the right side of the 1024 wide screen, so 24 units of
  // it show. Gone, next, lies wholly outside, which counts as hidden.
  layer->addChild(area("Edge", {1000, 300, 100, 40}));
  layer->addChild(area("Gone", {3000, 3000, 10, 10}));
  auto caption = engine::Label::createWithTTF("Hello there", "fonts/none.ttf", 20);
  caption->setName("Caption");
  caption->setPosition(512, 600);
  layer->addChild(caption);
  auto picture = engine::Sprite::create("gfx/pic.png");
  picture->setName("Picture");
  picture->setPosition(700, 500);
  layer->addChild(picture);
  // The callback takes a plain pointer because the layer itself runs the action that holds it; an
  // owning pointer there would let the layer keep itself alive.
  engine::Layer* raw = layer.get();
  // Each delay counts from the step before it: 0.5, 0.5 and 1 put the steps at 0.5, 1 and 2 s, and
  // the fade is over at 2.5 s. The times expected in the tests follow from these sums, so a
  // changed delay moves them all.
  layer->runAction(engine::Sequence::create({
      engine::DelayTime::create(0.5f),
      engine::CallFunc::create([] { engine::AudioPlayer::play("sfx/beep.ogg"); }),
      engine::DelayTime::create(0.5f),
      engine::CallFunc::create([raw] {
        raw->addChild(area("Late", {10, 10, 10, 10}));
      }),
      engine::DelayTime::create(1),
      engine::CallFunc::create([] {
        engine::Director::instance().replaceScene(
            engine::TransitionScene::create(engine::TransitionKind::Fade, 0.5f, secondScene()));
      }),
  }));
  scene->addChild(layer);
  return scene;
}

class ChecksTest : public ::testing::Test {
 protected:
  // Uses EXPECT rather than ASSERT because a fatal assertion returns from its function, which a
  // constructor does not allow. The scene is handed over as a factory, so a test that runs several
  // scripts can get a new scene for each.
  ChecksTest() {
    std::filesystem::create_directories(folders.assets());
    EXPECT_TRUE(writeOgg(folders.assets() + "/sfx/beep.ogg", 1.0));
    EXPECT_TRUE(writePng(folders.assets() + "/gfx/pic.png", 8, 8));
    hooks.startup = startTestApp;
    setTestScene(checksScene);
  }
  // One call is one complete run with its clock starting at 0, which is why a test may loop over
  // scripts and compare absolute times. The folders and hooks are shared by the runs of a test.
  SimRun run(const std::string& script, std::vector<std::string> args = {}) {
    return runSim(folders, hooks, script, std::move(args));
  }

  Folders folders;
  // A test may add to these before it calls run, as the screenshot test does.
  sim::AppHooks hooks;
};

struct Judged {
  bool ok;
  std::string found;  // a part of what the event says was found; empty when ok
};

// Compares the expect events with the list one to one and in order. The size check returns from
// this helper alone, not from the calling test, so a caller that goes on to index the events must
// check their number itself.
void expectJudged(const SimRun& r, const std::vector<Judged>& expected) {
  const auto judged = r.eventsOf("expect");
  ASSERT_EQ(judged.size(), expected.size()) << r.err;
  for (size_t i = 0; i < expected.size(); ++i) {
    const nlohmann::json& e = judged[i];
    SCOPED_TRACE(e.dump());
    EXPECT_EQ(e["ok"], expected[i].ok);
    // The event carries "found" exactly when the expectation failed; a passing one must leave it
    // out.
    EXPECT_EQ(e.contains("found"), !expected[i].ok);
    if (!expected[i].ok) {
      EXPECT_NE(e["found"].get<std::string>().find(expected[i].found), std::string::npos);
    }
  }
}

TEST_F(ChecksTest, UntilWaitsFrameByFrameAndFailsPastItsTime) {
  struct Case {
    std::string script;
    Judged judged;
    double t;  // of the expect event
  };
  // A wait that succeeds ends at the moment its condition holds: Late comes at 1 s, and
  // SecondLayer counts at 2.5 s, when the fade is over, not at 2 s. A wait that fails is stamped
  // at its limit. The last case starts at 2.1 s, inside the fade, and gives up at 2.1 + 0.1 = 2.2
  // s.
  const Case cases[] = {
      {"until-scene CheckLayer", {true, ""}, 0},
      {"until-node Late", {true, ""}, 1},
      {"until-scene SecondLayer", {true, ""}, 2.5},
      {"until-scene Nowhere 1", {false, "CheckLayer after 1 s"}, 1},
      {"until-node Hidden 0.5",
       {false, "no visible node named 'Hidden' in CheckLayer (1 hidden) after 0.5 s"},
       0.5},
      {"until 2.1\nuntil-node Box 0.1",
       {false, "no scene runs alone (a transition to SecondLayer)"},
       2.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    SimRun r = run(c.script + "\ndump\n");
    // Status 4 means that an expectation failed although the script itself was well formed.
    EXPECT_EQ(r.status, c.judged.ok ? 0 : 4) << r.err;
    expectJudged(r, {c.judged});
    ASSERT_EQ(r.eventsOf("expect").size(), 1u);
    // The tolerance is a little over one frame (1/60 s is about 0.0167 s), since a condition can
    // be noticed on a neighbouring frame.
    EXPECT_NEAR(r.eventsOf("expect")[0]["t"].get<double>(), c.t, 0.02);
    EXPECT_EQ(r.eventsOf("dump").size(), 1u) << "the script goes on after a failed expectation";
  }
}

// Box gives 100 + 50 / 2 = 125 on both axes. Twin#2 is the second in the order added, counted from
// 1, so x is 400 + 10 = 410. For Edge the middle is taken after clipping to the screen: (1000 +
// 1024) / 2 = 1012, while y stays 300 + 20 = 320.
TEST_F(ChecksTest, TapNodeTapsTheMiddleOfWhatShows) {
  SimRun r = run("tap-node Box\ntap-node Twin#2\ntap-node Edge\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto began = r.probes("began");
  ASSERT_EQ(began.size(), 3u);
  EXPECT_EQ(began[0]["at"], (nlohmann::json{125.0, 125.0}));
  EXPECT_EQ(began[1]["at"], (nlohmann::json{410.0, 110.0}));
  EXPECT_EQ(began[2]["at"], (nlohmann::json{1012.0, 320.0})) << "the part on the screen";
}

// A tap needs one clear target, so an ambiguous, hidden or unknown name is treated as a mistake in
// the script and not as a failed expectation.
TEST_F(ChecksTest, TapNodeWithoutOneVisibleNodeIsABadLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"tap-node Twin",
       "tap-node: 'Twin' names 2 visible nodes in CheckLayer: pick one with "
       "Twin#1 to Twin#2"},
      {"tap-node Twin#3", "tap-node: Twin#3: only 2 visible nodes named 'Twin'"},
      {"tap-node Hidden", "tap-node: no visible node named 'Hidden' in CheckLayer (1 hidden)"},
      {"tap-node Gone", "tap-node: no visible node named 'Gone'"},
      {"tap-node Nobody", "tap-node: no visible node named 'Nobody'"},
  };
  for (const auto& [line, message] : cases) {
    SimRun r = run("wait 0.1\n" + line + "\ntap 1 1\n");
    EXPECT_EQ(r.status, 3) << line;
    EXPECT_NE(r.err.find("(standard input):2: " + message), std::string::npos) << r.err;
    EXPECT_TRUE(r.probes("began").empty()) << line;
  }
}

// Positions match within a tolerance: 0.4 off passes and 1 off fails, unless a third number widens
// it, as the 2 does. A text must match in full. A file matches by its whole path or by whole
// trailing parts, so pic.png fits gfx/pic.png and ic.png does not. A # inside quotes belongs to
// the text, while one outside starts a comment.
TEST_F(ChecksTest, ExpectNodeComparesWhatIsAsked) {
  const std::vector<std::pair<std::string, Judged>> cases = {
      {"expect node Box", {true, ""}},
      {"expect node Box visible pos 100 100", {true, ""}},
      {"expect node Box pos 100.4 99.6", {true, ""}},
      {"expect node Box pos 101 100", {false, "pos (100, 100)"}},
      {"expect node Box pos 101 100 2", {true, ""}},
      {"expect node Hidden hidden", {true, ""}},
      {"expect node Inner hidden", {true, ""}},
      {"expect node Faded hidden", {true, ""}},
      {"expect node Gone hidden", {true, ""}},
      {"expect node Edge visible", {true, ""}},
      {"expect node Hidden visible", {false, "hidden"}},
      {"expect node Twin", {false, "'Twin' names 2 nodes in CheckLayer"}},
      {"expect node Twin#2 pos 400 100", {true, ""}},
      {"expect node Caption text \"Hello there\" visible", {true, ""}},
      {"expect node Caption text Hello", {false, "text \"Hello there\""}},
      {"expect node Caption text \"a #b\"", {false, "text \"Hello there\""}},
      {"expect node Box text x", {false, "no text (a Node)"}},
      {"expect node Picture file gfx/pic.png", {true, ""}},
      {"expect node Picture file pic.png", {true, ""}},
      {"expect node Picture file ic.png", {false, "file gfx/pic.png"}},
      {"expect node Box file pic.png", {false, "no picture (a Node)"}},
      {"expect node Nobody", {false, "no node named 'Nobody' in CheckLayer"}},
      {"expect node Box   # a comment", {true, ""}},
  };
  std::string script;
  std::vector<Judged> expected;
  for (const auto& [line, judged] : cases) {
    // All lines go into one script, which works because a failed expectation does not end the run.
    // No line waits, so they all judge the scene as it is at the start.
    script += line + "\n";
    expected.push_back(judged);
  }
  SimRun r = run(script);
  EXPECT_EQ(r.status, 4) << r.err;
  expectJudged(r, expected);
  // What was expected is written back as the command.
  EXPECT_EQ(r.eventsOf("expect")[15]["what"], "expect node Caption text \"a #b\"");
}

// At 2.2 s the fade from 2 to 2.5 s is under way. Even the incoming scene's name fails then,
// because a scene has to run alone to match.
TEST_F(ChecksTest, ExpectSceneNamesWhatRuns) {
  SimRun r = run("expect scene CheckLayer\nuntil 2.2\nexpect scene SecondLayer\n");
  EXPECT_EQ(r.status, 4);
  expectJudged(r, {{true, ""}, {false, "a transition to SecondLayer"}});
}

// The beep starts at 0.5 s and lasts until 1.5 s. At 0.6 s the first "played" accepts that start
// and its repeat fails, so one start does not satisfy both. With "within" the age decides instead:
// the start is 0.1 s old, inside 0.2 but outside 0.05. The name may leave out the extension.
TEST_F(ChecksTest, SoundExpectationsReadTheTrace) {
  SimRun r =
      run("expect silent\n"
          "expect played sfx/beep\n"
          "until 0.6\n"
          "expect played sfx/beep\n"
          "expect played sfx/beep\n"
          "expect played sfx/beep.ogg within 0.2\n"
          "expect played sfx/beep within 0.05\n"
          "expect silent\n"
          "until 1.6\n"
          "expect silent\n");
  EXPECT_EQ(r.status, 4);
  expectJudged(r, {{true, ""},
                   {false, "no sound started"},
                   {true, ""},
                   {false, "no sound started"},
                   {true, ""},
                   {false, "no sound started"},
                   {false, "playing: sfx/beep.ogg"},
                   {true, ""}});
}

TEST_F(ChecksTest, ExitStatusAndErrorsNameTheScriptFile) {
  const std::string script = folders.root.path() + "/tour.sim";
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the run reads it. Its first line fails as an expectation and its second cannot be
  // parsed, which sets status 4 against status 3.
  std::ofstream(script) << "expect scene Nowhere\nwait soon\n";
  SimRun bad = run("", {"--script", script});
  EXPECT_EQ(bad.status, 3) << "a bad line outranks a failed expectation";
  EXPECT_NE(bad.err.find(script + ":2: wait: 'soon' is not a number"), std::string::npos)
      << bad.err;
  EXPECT_EQ(run("expect scene CheckLayer\n").status, 0);
}

// A tap is traced as a down and an up at the same point, and a key as a press and a release. A
// release with no press before it is traced as well.
TEST_F(ChecksTest, ScriptInputIsTracedPhaseByPhase) {
  SimRun r = run("tap 1 2 # a comment\ndown 3 4\nmove 5 6.5\nup 7 8\nkey back\nrelease menu\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> seen;
  for (const auto& e : r.eventsOf("input")) {
    // Key events carry "key" and touches carry "x" and "y". The numbers are compared as JSON text,
    // so whole coordinates must appear as 1.0 and not 1.
    seen.push_back(
        e.value("kind", "") + " " +
        (e.contains("key") ? e["key"].get<std::string>() : e["x"].dump() + "," + e["y"].dump()));
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{"down 1.0,2.0", "up 1.0,2.0", "down 3.0,4.0", "move 5.0,6.5",
                                      "up 7.0,8.0", "press back", "release back", "release menu"}));
}

TEST_F(ChecksTest, NamesGoOnTheScreenshotsAsked) {
  std::vector<bool> names;
  // The hook stands in for taking a picture: it notes the flag and reports success, so no file is
  // needed. It refers to the local list, which must outlive both runs.
  hooks.screenshot = [&names](const std::string&, bool withNames) {
    names.push_back(withNames);
    return true;
  };
  const std::string script =
      "screenshot a.png\nnames on\nscreenshot b.png\nnames off\n"
      "screenshot c.png\n";
  ASSERT_EQ(run(script).status, 0);
  EXPECT_EQ(names, (std::vector<bool>{false, true, false}));
  names.clear();
  // The option sets the state the script starts with, so the first picture has names too; "names
  // off" still overrides it later.
  ASSERT_EQ(run(script, {"--show-names"}).status, 0);
  EXPECT_EQ(names, (std::vector<bool>{true, true, false}));
}

TEST_F(ChecksTest, PrettyTraceAndVersion) {
  SimRun pretty = run("wait 0.1\n", {"--pretty"});
  ASSERT_EQ(pretty.status, 0) << pretty.err;
  // The indented form spreads an event over several lines, so the line by line reading behind
  // trace finds none, and the raw output has to be checked instead.
  EXPECT_TRUE(pretty.trace.empty()) << "not one event a line";
  // Searching backwards from position 0 can match at the very start or nowhere, which makes this a
  // test for a prefix.
  EXPECT_EQ(pretty.out.rfind("{\n  \"t\": 0.0,\n  \"ev\": ", 0), 0u) << pretty.out;
  SimRun version = run("", {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("nolu-sim ") + NOLU_VERSION + "\n");
}

}  // namespace
}  // namespace simtest
