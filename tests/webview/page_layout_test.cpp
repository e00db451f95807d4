// Where rows go, which row a point falls on, and how texts are shortened to fit.
#include "engine/sdl/web/page_layout.h"

#include <gtest/gtest.h>

#include "engine/sdl/web/text_fit.h"

namespace engine::sdl::web {
namespace {

TEST(PageLayoutTest, RowsStackDownFromTheTitleInsideTheView) {
  const PageLayout layout = layoutPage({800, 600}, 3);
  ASSERT_EQ(layout.rows.size(), 3u);
  EXPECT_LE(layout.title.maxY(), 600);
  float above = layout.title.minY();
  for (const Rect& r : layout.rows) {
    EXPECT_LT(r.maxY(), above);
    EXPECT_GE(r.minX(), 0);
    EXPECT_LE(r.maxX(), 800);
    above = r.minY();
  }
  EXPECT_GT(layout.rows.back().minY(), 0);
  EXPECT_EQ(layout.maxScroll, 0) << "three rows fit";
}

TEST(PageLayoutTest, ALongListScrollsJustFarEnoughToShowItsLastRow) {
  const PageLayout layout = layoutPage({800, 600}, 40);
  ASSERT_GT(layout.maxScroll, 0);
  EXPECT_FLOAT_EQ(layout.rows.back().minY() + layout.maxScroll, layout.margin);
  EXPECT_EQ(clampScroll(layout, -5), 0);
  EXPECT_EQ(clampScroll(layout, 1e6f), layout.maxScroll);
}

TEST(PageLayoutTest, RowAtFollowsTheScroll) {
  const PageLayout layout = layoutPage({800, 600}, 40);
  auto middle = [](const Rect& r) { return Vec2(r.minX() + r.size.width / 2, r.minY() + 1); };
  EXPECT_EQ(rowAt(layout, middle(layout.rows[2]), 0), 2);
  EXPECT_EQ(rowAt(layout, layout.title.origin + Vec2(1, 1), 0), -1);
  // Scrolled by one row's pitch, row 3 sits where row 2 was.
  const float pitch = layout.rows[2].minY() - layout.rows[3].minY();
  EXPECT_EQ(rowAt(layout, middle(layout.rows[2]), pitch), 3);
  // A row moved out of the view cannot be hit there.
  EXPECT_EQ(rowAt(layout, middle(layout.rows[39]), 0), -1);
}

TEST(PageLayoutTest, AnEmptyViewHasNoRowToHit) {
  const PageLayout layout = layoutPage({0, 0}, 2);
  EXPECT_EQ(rowAt(layout, {0, 0}, 0), -1);
}

TEST(TextFitTest, ShortensWithAnEllipsisAtCharacterBoundaries) {
  // One unit per character.
  auto width = [](const std::string& s) {
    float n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
  };
  struct Case {
    const char* text;
    float maxWidth;
    const char* fitted;
  };
  const Case cases[] = {
      {"Nolu", 10, "Nolu"},
      {"Nolu", 4, "Nolu"},
      {"Nolu Bayuseta", 6, "Nolu\xE2\x80\xA6"},  // the space before the cut is dropped
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 3, "\xC3\xA9\xC3\xA9\xE2\x80\xA6"},
      {"Nolu", 0.5f, "\xE2\x80\xA6"},
      {"", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(fitText(c.text, c.maxWidth, width), c.fitted) << c.text;
}

}  // namespace
}  // namespace engine::sdl::web
