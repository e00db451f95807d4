// The progress record after a session played through the menu, as the progress page shows it,
// and after the parent has cleared it.
#include <gtest/gtest.h>

#include <string>

#include "app/global_var.h"
#include "app_harness.h"
#include "scenes/common/scene_change.h"
#include "services/progress/progress_record.h"
#include "services/userdata/quelto_user_data.h"

namespace {

constexpr int64_t kNoonOfNewYear2026 = 1767268800;
constexpr engine::Vec2 kStory{582, 330};
constexpr engine::Vec2 kPlay{832, 330};
constexpr engine::Vec2 kPreview11{640, 225};
constexpr engine::Vec2 kPreview12{896, 225};
constexpr engine::Vec2 kReadToMe{292, 60};
constexpr engine::Vec2 kByMyself{732, 60};
constexpr engine::Vec2 kGame3{640, 384};
constexpr engine::Vec2 kPageHome{47, 710};
constexpr engine::Vec2 kClear{790, 108};
constexpr engine::Vec2 kYes{380, 315};
constexpr engine::Vec2 kNo{644, 315};

class ProgressSession : public ::testing::Test {
 protected:
  ProgressSession() : app(options()) {}
  static test_support::AppOptions options() {
    test_support::AppOptions o;
    o.epoch = kNoonOfNewYear2026;
    return o;
  }
  void untilScene(const std::string& name, double atMost) {
    const double end = app.host().now() + atMost;
    while (app.runningScene() != name && app.host().now() < end) app.host().advance(0.1);
    ASSERT_EQ(app.runningScene(), name);
  }
  // From the menu, a page in a reading mode.
  void choosePage(engine::Vec2 preview, engine::Vec2 mode) {
    app.host().advance(1);
    app.host().tap(kStory);
    app.host().advance(1.5);
    app.host().tap(preview);
    app.host().tap(mode);
  }
  std::string text(const std::string& name) const {
    auto node = app.findByName(name);
    return node ? node->value("text", "") : "<none>";
  }
  double height(const std::string& name) const {
    auto node = app.findByName(name);
    return node ? (*node)["size"][1].get<double>() : -1;
  }
  test_support::AppHarness app;
};

TEST_F(ProgressSession, RecordsPagesGamesAndTimeAndClearsAfterTheQuestion) {
  ASSERT_TRUE(app.launch());
  untilScene("SceneMenu", 12);
  // Pages 11 and 12 read to me, to the end, and the end page back to the menu.
  choosePage(kPreview11, kReadToMe);
  untilScene("SceneRead11", 3);
  untilScene("SceneMenu", 70);
  // Page 12 by myself, left by its home button before the narration ends.
  choosePage(kPreview12, kByMyself);
  untilScene("SceneRead12", 3);
  app.host().advance(2);
  app.host().tap(kPageHome);
  untilScene("SceneMenu", 3);
  // The catching game, played to its result without a touch.
  app.host().advance(1);
  app.host().tap(kPlay);
  app.host().advance(1.5);
  app.host().tap(kGame3);
  untilScene("SceneGame03", 3);
  untilScene("SceneResult", 65);
  app.host().advance(1);
  const int stars = GlobalVar::resultsStar;
  const int score = GlobalVar::resultsScore;
  app.host().key(engine::KeyCode::Back);
  untilScene("SceneMenu", 3);

  auto days = progress::ProgressRecord::days();
  ASSERT_EQ(days.size(), 1u);
  const progress::DayRecord& today = days[0];
  EXPECT_EQ(today.day, progress::ProgressRecord::today());
  EXPECT_EQ(today.pagesOpened, (std::array<int, 2>{2, 1})) << "read to me, by myself";
  EXPECT_EQ(today.pagesRead, (std::array<int, 2>{2, 0}));
  EXPECT_EQ(today.games[2], (progress::GameDay{1, stars, score}));
  for (int game : {0, 1, 3}) EXPECT_EQ(today.games[game], progress::GameDay{}) << game + 1;
  EXPECT_NEAR(today.seconds, app.host().now(), 1.5) << "every screen so far is the child's";

  // The progress page: today's column is three pages tall on a scale of four, two of them read
  // to the end in read to me.
  ASSERT_TRUE(scenes::replaceScene("SceneProgress"));
  app.host().advance(1.2);
  ASSERT_EQ(app.runningScene(), "SceneProgress");
  EXPECT_EQ(text("ChartScale"), "4");
  EXPECT_DOUBLE_EQ(height("ChartDay60Opened"), 120);
  EXPECT_DOUBLE_EQ(height("ChartDay60ReadToMe"), 80);
  EXPECT_FALSE(app.findByName("ChartDay60ByMyself"));
  EXPECT_FALSE(app.findByName("ChartDay59"));
  EXPECT_EQ(
      text("ProgressToday").rfind("Hari ini: 3 halaman dibuka, 2 sampai habis, 1 permainan", 0), 0u)
      << text("ProgressToday");
  EXPECT_EQ(text("ProgressGame3Plays"), "1x dimainkan");
  EXPECT_EQ(text("ProgressGame3Stars"), std::to_string(stars) + " bintang");
  EXPECT_EQ(text("ProgressGame1Plays"), "belum dimainkan");

  // The question: "no" and the back key keep the record; "yes" clears it.
  app.host().tap(kClear);
  EXPECT_EQ((*app.findByName("ConfirmDialog"))["visible"], true);
  app.host().tap(kNo);
  EXPECT_EQ((*app.findByName("ConfirmDialog"))["visible"], false);
  app.host().tap(kClear);
  app.host().key(engine::KeyCode::Back);
  EXPECT_EQ((*app.findByName("ConfirmDialog"))["visible"], false);
  EXPECT_EQ(app.runningScene(), "SceneProgress") << "the back key closed only the question";
  EXPECT_EQ(progress::ProgressRecord::days().size(), 1u);

  app.host().tap(kClear);
  app.host().tap(kYes);
  EXPECT_TRUE(progress::ProgressRecord::days().empty());
  for (int slot = 0; slot < progress::kKeptDays; ++slot) {
    auto name = QueltoUserData::_EncryptString("progressDay" + std::to_string(slot), true);
    ASSERT_TRUE(name);
    EXPECT_FALSE(app.host().settings().contains(*name)) << "slot " << slot;
  }
  EXPECT_TRUE(app.findByName("ChartEmpty"));
  EXPECT_FALSE(app.findByName("ChartDay60"));
  EXPECT_EQ(text("ProgressGame3Plays"), "belum dimainkan");
}

}  // namespace
