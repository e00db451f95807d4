/*
 * Checks how a View maps the 1024 x 768 design area to screens of other shapes. The policy picks
 * one scale for both axes, and the visible size and origin in design units follow from it. Points
 * convert both ways, with y flipped because screen pixels count from the top. No window is needed:
 * the view is given its screen size as plain numbers.
 */
#include "engine/scene/view.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// The screen is in pixels; visible and origin are in design units. A negative origin means that
// the screen shows more than the design area on that side.
struct ScreenCase {
  std::string name;
  Size screen;
  ResolutionPolicy policy;
  Size visible;
  Vec2 origin;
  float scale;
};

// Fixed height scales by height alone: 1080 / 768 = 1.40625, so 1920 pixels show 1365.333 units,
// and the origin is (1024 - 1365.333) / 2 = -170.667. On the 5:4 screen only 960 units fit, which
// cuts 32 from each side. Show all takes the smaller ratio: for 1280 x 1024 that is 1.25 by width,
// not 1.333 by height.
TEST(ViewMapping, PoliciesKeepTheDesignCentreOnTheScreenCentre) {
  const ScreenCase cases[] = {
      {"16:9 fixed height",
       {1920, 1080},
       ResolutionPolicy::FixedHeight,
       {1365.333f, 768},
       {-170.667f, 0},
       1.40625f},
      {"4:3 fixed height", {2048, 1536}, ResolutionPolicy::FixedHeight, {1024, 768}, {0, 0}, 2},
      {"5:4 fixed height",
       {1280, 1024},
       ResolutionPolicy::FixedHeight,
       {960, 768},
       {32, 0},
       1.333333f},
      {"16:9 show all", {1920, 1080}, ResolutionPolicy::ShowAll, {1024, 768}, {0, 0}, 1.40625f},
      {"5:4 show all", {1280, 1024}, ResolutionPolicy::ShowAll, {1024, 768}, {0, 0}, 1.25f},
  };
  for (const auto& c : cases) {
    View view("t", c.screen);
    view.setDesignResolutionSize(1024, 768, c.policy);
    EXPECT_NEAR(view.visibleSize().width, c.visible.width, 1e-2f) << c.name;
    EXPECT_NEAR(view.visibleSize().height, c.visible.height, 1e-2f) << c.name;
    EXPECT_NEAR(view.visibleOrigin().x, c.origin.x, 1e-2f) << c.name;
    EXPECT_NEAR(view.visibleOrigin().y, c.origin.y, 1e-2f) << c.name;
    EXPECT_NEAR(view.scale(), c.scale, 1e-4f) << c.name;
    const Vec2 centre = view.designToScreen({512, 384});
    EXPECT_NEAR(centre.x, c.screen.width / 2, 1e-2f) << c.name;
    EXPECT_NEAR(centre.y, c.screen.height / 2, 1e-2f) << c.name;
    // Screen pixels run top-down: the design origin (lower left) is low on the screen.
    const Vec2 corner = view.screenToDesign(view.designToScreen({0, 0}));
    EXPECT_NEAR(corner.x, 0, 1e-2f) << c.name;
    EXPECT_NEAR(corner.y, 0, 1e-2f) << c.name;
  }
}

TEST(ViewMapping, ShowAllLeavesBandsAroundTheDesignRectangle) {
  View view("t", {1920, 1080});
  view.setDesignResolutionSize(1024, 768, ResolutionPolicy::ShowAll);
  // At a scale of 1.40625 the design is 1440 pixels wide, which leaves (1920 - 1440) / 2 = 240 on
  // each side. Pixel (240, 0) is therefore the design's top left corner, (0, 768).
  const Rect r = view.designRectInPixels();
  EXPECT_NEAR(r.minX(), 240, 1e-2f);
  EXPECT_NEAR(r.minY(), 0, 1e-2f);
  EXPECT_NEAR(r.size.width, 1440, 1e-2f);
  EXPECT_NEAR(r.size.height, 1080, 1e-2f);
  const Vec2 topLeft = view.screenToDesign({240, 0});
  EXPECT_NEAR(topLeft.x, 0, 1e-2f);
  EXPECT_NEAR(topLeft.y, 768, 1e-2f);
}

// A width or height of zero or less would give a useless scale; the design size stands in for the
// screen, so the scale is exactly 1.
TEST(ViewMapping, AnUnusableScreenSizeFallsBackToTheDesignSize) {
  View view("t", {0, -5});
  view.setDesignResolutionSize(1024, 768, ResolutionPolicy::FixedHeight);
  EXPECT_EQ(view.frameSize(), Size(1024, 768));
  EXPECT_EQ(view.scale(), 1);
}

}  // namespace
}  // namespace engine
