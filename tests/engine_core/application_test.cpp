/*
 * Checks that an application object registers itself as the global instance for its lifetime, that
 * launch runs its hooks in order, and that opened URLs and log lines reach the trace.
 */
#include "engine/scene/application.h"

#include "engine/base/log.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

class TestApp : public Application {
 public:
  void initGLContextAttrs() override { calls.emplace_back("attrs"); }
  bool applicationDidFinishLaunching() override {
    calls.emplace_back("launch");
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}
  // Records the hooks in call order, since attributes must be set before launching finishes.
  std::vector<std::string> calls;
};

class ApplicationTest : public EngineTest {};

TEST_F(ApplicationTest, TheDelegateIsTheInstanceAndLaunchAsksForAttributesFirst) {
  {
    // The inner scope ends the app's life early, so the check after it can see the instance
    // cleared.
    TestApp app;
    EXPECT_EQ(Application::instance(), &app);
    EXPECT_TRUE(app.launch());
    EXPECT_EQ(app.calls, (std::vector<std::string>{"attrs", "launch"}));
    app.openURL("https://example.org/stickers");
  }
  EXPECT_EQ(Application::instance(), nullptr);
  ASSERT_EQ(eventsOf("url").size(), 1u);
  EXPECT_EQ(eventsOf("url")[0]["url"], "https://example.org/stickers");
}

TEST_F(ApplicationTest, LogLinesGoToTheSinkAndTheTrace) {
  std::vector<std::string> lines;
  LogSink previous = setLogSink([&](const std::string& s) { lines.push_back(s); });
  log("HILANG %s", "gfx/X.png");
  // Put back before the checks, because the installed sink refers to the local lines and must not
  // outlive this test.
  setLogSink(previous);
  EXPECT_EQ(lines, (std::vector<std::string>{"HILANG gfx/X.png"}));
  ASSERT_EQ(eventsOf("log").size(), 1u);
  EXPECT_EQ(eventsOf("log")[0]["text"], "HILANG gfx/X.png");
}

}  // namespace
}  // namespace engine::test
