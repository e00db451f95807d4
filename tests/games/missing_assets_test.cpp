// Every game and the result scene on a package without a single picture or sound: the missing
// pictures are logged and the scene runs its whole timeline under touches without failing.
#include <gtest/gtest.h>

#include <string>

#include "game_app.h"
#include "test_files.h"

namespace games_test {
namespace {

class WithoutAssets : public ::testing::TestWithParam<const char*> {};

TEST_P(WithoutAssets, RunsItsTimelineAndLogsWhatIsMissing) {
  test_support::TempDir empty("nolu-no-assets");
  GameApp app(0, empty.path());
  app.open(GetParam());
  for (double t = 0.5; t <= 70; t += 0.5) {
    app.at(t);
    float x = static_cast<float>(static_cast<int>(t * 137) % 1024);
    float y = static_cast<float>(static_cast<int>(t * 71) % 768);
    app.drag({x, y}, {1024 - x, 768 - y});
  }
  EXPECT_TRUE(app.harness().logged("HILANG"));
}

INSTANTIATE_TEST_SUITE_P(Scenes, WithoutAssets,
                         ::testing::Values("SceneGame01", "SceneGame02", "SceneGame03",
                                           "SceneGame04", "SceneResult"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace games_test
