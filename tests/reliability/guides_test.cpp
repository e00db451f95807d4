// The monkey's guided input on the application: the parental gate's answer opens the settings.
#include "tools/monkey/guides.h"

#include <gtest/gtest.h>

#include "app_runs.h"

namespace reliability_test {
namespace {

TEST(GuidesTest, TheParentalGatesAnswerOpensTheSettings) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    test_support::AppOptions options;
    options.seed = seed;  // another question each time
    test_support::AppHarness app(options);
    ASSERT_TRUE(app.launchInto("ScenePersetujuan"));
    app.host().advance(2);
    std::vector<sim::Command> answer = monkey::guidedInput();
    ASSERT_FALSE(answer.empty()) << "seed " << seed;
    ASSERT_TRUE(runCommands(app, answer));
    app.host().advance(2);
    EXPECT_EQ(app.runningScene(), "SceneSetting") << "seed " << seed;
  }
}

TEST(GuidesTest, NothingToGuideElsewhere) {
  test_support::AppHarness app;
  ASSERT_TRUE(app.launchInto("SceneMenu"));
  EXPECT_TRUE(monkey::guidedInput().empty());
}

}  // namespace
}  // namespace reliability_test
