// The whole story from the main menu, as a reader goes through it: read to me, where every page
// turns by itself and the end scene returns to the menu, and read by myself with the next button.
#include <gtest/gtest.h>

#include "catalogue_table.h"
#include "story_app.h"

namespace story_test {
namespace {

constexpr engine::Vec2 kStoryButton{582, 330};
constexpr engine::Vec2 kReadToMe{292, 60};
constexpr engine::Vec2 kReadByMyself{732, 60};
constexpr engine::Vec2 kNextButton{974, 45};
constexpr engine::Vec2 kCloseButton{970, 714};

// From the menu, with the page chooser open, on the reading mode's button.
void chooseReadingMode(test_support::AppHarness& app, engine::Vec2 mode) {
  ASSERT_TRUE(app.launch());
  app.host().until(12);
  ASSERT_EQ(app.runningScene(), "SceneMenu");
  app.host().tap(kStoryButton);
  app.host().advance(1.5);
  app.host().tap(mode);
}

std::vector<std::pair<double, std::string>> replacesAfterTheSplash(
    const test_support::AppHarness& app) {
  std::vector<std::pair<double, std::string>> out;
  for (const auto& e : app.replaces()) {
    if (e.value("t", 0.0) > 10.5) out.emplace_back(e["t"].get<double>(), e["to"]);
  }
  return out;
}

void expectNothingMissing(const test_support::AppHarness& app) {
  for (const std::string& line : app.logLines()) {
    EXPECT_EQ(line.find("HILANG"), std::string::npos) << line;
    EXPECT_EQ(line.find("path/format SALAH!"), std::string::npos) << line;
  }
}

TEST(StoryTour, ReadToMeTurnsEveryPageOnTimeAndComesBackToTheMenu) {
  test_support::AppHarness app;
  chooseReadingMode(app, kReadToMe);
  double total = 0;
  for (const ExpectedPage& page : expectedPages()) {
    const auto& [a, b, c] = page.voiceDelays;
    total += 0.5 + a + b + c + 6.8;
  }
  app.host().advance(0.5 + total + 6.4 + 1.5);

  auto replaces = replacesAfterTheSplash(app);
  ASSERT_EQ(replaces.size(), 14u);
  for (size_t n = 0; n < 12; ++n) {
    EXPECT_EQ(replaces[n].second, story::pageSceneName(static_cast<int>(n) + 1));
    const ExpectedPage& page = expectedPages()[n];
    const auto& [a, b, c] = page.voiceDelays;
    EXPECT_NEAR(replaces[n + 1].first - replaces[n].first, 0.5 + a + b + c + 6.8, 2 * kFrame)
        << page.number;
  }
  EXPECT_EQ(replaces[12].second, "SceneTamat");
  EXPECT_EQ(replaces[13].second, "SceneMenu");
  EXPECT_NEAR(replaces[13].first - replaces[12].first, 6.4, 2 * kFrame);
  EXPECT_EQ(app.runningScene(), "SceneMenu");
  expectNothingMissing(app);
}

TEST(StoryTour, ReadByMyselfTurnsWithTheNextButtonToTheEndScene) {
  test_support::AppHarness app;
  chooseReadingMode(app, kReadByMyself);
  for (int page = 1; page <= 12; ++page) {
    app.host().advance(1.6);  // made 0.5 s after the tap, in after a 1 s turn
    ASSERT_EQ(app.runningScene(), story::pageSceneName(page));
    app.host().tap(kNextButton);
  }
  app.host().advance(1.6);
  ASSERT_EQ(app.runningScene(), "SceneTamat");
  app.host().advance(8);
  EXPECT_EQ(app.runningScene(), "SceneTamat");  // it waits for the reader
  app.host().tap(kCloseButton);
  app.host().advance(1.6);
  EXPECT_EQ(app.runningScene(), "SceneMenu");
  expectNothingMissing(app);
}

}  // namespace
}  // namespace story_test
