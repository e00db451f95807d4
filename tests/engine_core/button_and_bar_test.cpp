/*
 * Checks which picture a button shows in its normal, pressed and disabled state, and which part of
 * its picture a progress bar reveals. Those tests need no director; the last one runs a bar in a
 * live scene to see an action drive its percentage.
 */
#include <string>

#include "engine/actions/actions.h"
#include "engine/nodes/menu.h"
#include "engine/nodes/progress_bar.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

SpritePtr picture(float w, float h) {
  auto s = Sprite::create();
  s->setTextureRect({0, 0, w, h});
  return s;
}

TEST(ImageButtonTest, ShowsThePictureOfItsState) {
  auto normal = picture(100, 50), pressed = picture(100, 50), disabled = picture(100, 50);
  // At 0.9 scale the picture is 90 x 45, so an offset of (5, 2.5) from the bottom left centres it
  // in the 100 x 50 button.
  pressed->setScale(0.9f);
  pressed->setPosition(5, 2.5f);
  auto button = ImageButton::create(normal, pressed, disabled);
  EXPECT_EQ(button->contentSize(), Size(100, 50));
  EXPECT_EQ(pressed->position(), Vec2(5, 2.5f)) << "a pressed picture stays where it was put";
  EXPECT_EQ(pressed->anchorPoint(), Vec2(0, 0));
  auto shown = [&] {
    std::string s;
    // One digit per picture in the order normal, selected, disabled, so a state showing two
    // pictures or none fails as well.
    for (Sprite* p : {button->normalImage(), button->selectedImage(), button->disabledImage()}) {
      s += p->isVisible() ? "1" : "0";
    }
    return s;
  };
  EXPECT_EQ(shown(), "100");
  button->selected();
  EXPECT_EQ(shown(), "010");
  button->unselected();
  button->setEnabled(false);
  EXPECT_EQ(shown(), "001");
}

struct BarCase {
  std::string name;
  Vec2 midpoint, rate;
  float percent;
  Rect visible;
};

// An axis with rate 1 shrinks to the percentage, while one with rate 0 keeps its full size. The
// midpoint stays put: 25 percent of 200 is 50 wide, which starts at 0 for midpoint 0 and at 200 -
// 50 = 150 for midpoint 1.
TEST(ProgressBarTest, TheVisiblePartGrowsFromTheMidpointAlongTheRate) {
  const BarCase cases[] = {
      {"left to right", {0, 0}, {1, 0}, 25, {0, 0, 50, 40}},
      {"right to left", {1, 0}, {1, 0}, 25, {150, 0, 50, 40}},
      {"from the centre", {0.5f, 0}, {1, 0}, 50, {50, 0, 100, 40}},
      {"bottom to top", {0, 0}, {0, 1}, 75, {0, 0, 200, 30}},
      {"clamped above 100", {0, 0}, {1, 0}, 130, {0, 0, 200, 40}},
  };
  for (const auto& c : cases) {
    auto bar = ProgressBar::create(picture(200, 40));
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    bar->setPercentage(c.percent);
    EXPECT_EQ(bar->visibleRect(), c.visible) << c.name;
  }
}

class ProgressAction : public EngineTest {};

TEST_F(ProgressAction, ProgressFromToDrivesTheBarAndTheDump) {
  auto layer = Layer::create();
  auto bar = ProgressBar::create(picture(200, 40));
  layer->addChild(bar);
  runScene(layer);
  bar->runAction(ProgressFromTo::create(1, 0, 100));
  frames(30);
  EXPECT_NEAR(bar->percentage(), 50, 1e-3f);
  frames(30);
  EXPECT_EQ(bar->dump()["percent"], 100);
}

}  // namespace
}  // namespace engine::test
