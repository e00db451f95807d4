// Labels: where the text sits in its box, and that it is rendered again only when it changes.
#include "engine/nodes/label.h"
#include "render_fixture.h"

namespace sdl_test {
namespace {

constexpr const char* kFont = "LiberationSans-Regular.ttf";

// Bounds of the lit pixels of a rectangle of the surface (pixels, top-left origin).
struct Ink {
  // The bounds start inside out, so the first lit pixel sets all four through min and max. With
  // none lit, right stays at -1, which any() reads; ask it before using left and top, which are
  // then still 1 << 30.
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  bool any() const { return right >= 0; }
};

class LabelDrawingTest : public RenderTest {
 protected:
  // x1 and y1 lie just outside the scan, while right and bottom of the result are lit pixels
  // themselves.
  Ink inkIn(int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        // Only red is read, so letters tinted red still count as ink.
        if (pixel(x, y).r < 128) continue;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
    return ink;
  }
};

TEST_F(LabelDrawingTest, TextSitsInItsBoxAsAligned) {
  using engine::TextHAlign;
  using engine::TextVAlign;
  struct Case {
    const char* name;
    TextHAlign h;
    TextVAlign v;
  };
  const Case cases[] = {
      {"left top", TextHAlign::Left, TextVAlign::Top},
      {"centre centre", TextHAlign::Center, TextVAlign::Center},
      {"right bottom", TextHAlign::Right, TextVAlign::Bottom},
  };
  // Box: 600 x 200 centred on the screen, so pixels x 212..812, y 284..484.
  const int boxLeft = 212, boxRight = 812, boxTop = 284, boxBottom = 484;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto label = engine::Label::createWithTTF("Hello", kFont, 40, engine::Size(600, 200), c.h, c.v);
    label->setPosition(512, 384);
    auto layer = engine::Layer::create();
    layer->addChild(label);
    show(layer);
    draw();
    const Ink ink = inkIn(0, 0, 1024, 768);
    ASSERT_TRUE(ink.any());
    EXPECT_GE(ink.left, boxLeft);
    EXPECT_LE(ink.right, boxRight);
    const int centreX = (ink.left + ink.right) / 2, centreY = (ink.top + ink.bottom) / 2;
    switch (c.h) {
      case TextHAlign::Left:
        // Leaves room for the space a font keeps beside its glyphs: ink may start from x 212 to
        // 221.
        EXPECT_LT(ink.left - boxLeft, 10);
        break;
      case TextHAlign::Center:
        EXPECT_NEAR(centreX, 512, 6);
        break;
      case TextHAlign::Right:
        EXPECT_LT(boxRight - ink.right, 10);
        break;
    }
    switch (c.v) {
      case TextVAlign::Top:
        EXPECT_LT(ink.top - boxTop, 16);
        break;
      case TextVAlign::Center:
        EXPECT_NEAR(centreY, 384, 8);
        break;
      case TextVAlign::Bottom:
        EXPECT_LT(boxBottom - ink.bottom, 16);
        break;
    }
    // The three cases run inside one test, so the director is reset by hand before the next one
    // shows its layer.
    engine::Director::instance().reset();
  }
}

TEST_F(LabelDrawingTest, LongTextWrapsInsideTheBoxWidth) {
  auto label = engine::Label::createWithTTF("one two three four five six seven eight", kFont, 40,
                                            engine::Size(300, 300), engine::TextHAlign::Center,
                                            engine::TextVAlign::Center);
  label->setPosition(512, 384);
  auto layer = engine::Layer::create();
  layer->addChild(label);
  show(layer);
  draw();
  const Ink ink = inkIn(0, 0, 1024, 768);
  ASSERT_TRUE(ink.any());
  // A box 300 wide centred on 512 spans 512 - 150 = 362 to 512 + 150 = 662.
  EXPECT_GE(ink.left, 362);
  EXPECT_LE(ink.right, 662);
  // Several lines, so far taller than one.
  EXPECT_GT(ink.bottom - ink.top, 100);
}

TEST_F(LabelDrawingTest, RenderedAgainOnlyWhenTextOrColourChange) {
  auto label = engine::Label::createWithTTF("Nolu", kFont, 30);
  label->setPosition(512, 384);
  auto parent = engine::Node::create();
  parent->setCascadeColorEnabled(true);
  parent->addChild(label);
  auto layer = engine::Layer::create();
  layer->addChild(parent);
  show(layer);
  draw();
  // Later counts are compared with this one, so only renders after the first draw matter.
  const unsigned first = frame().resources().labels.renderCount();
  label->setPosition(500, 380);
  draw();
  EXPECT_EQ(frame().resources().labels.renderCount(), first) << "moving is not a change of text";
  // A tint passed down needs no new texture, and shows.
  parent->setColor(engine::Color3B::red());
  draw();
  EXPECT_EQ(frame().resources().labels.renderCount(), first);
  const Ink ink = inkIn(400, 330, 620, 430);
  ASSERT_TRUE(ink.any());
  EXPECT_LT(pixel((ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2).g, 60);
  label->setString("Bayuseta");
  draw();
  EXPECT_EQ(frame().resources().labels.renderCount(), first + 1);
  // The label's own colour, unlike its parent's, goes into the rendered text, so this costs one
  // more render after that of the new string.
  label->setColor(engine::Color3B::gray());
  draw();
  EXPECT_EQ(frame().resources().labels.renderCount(), first + 2);
}

TEST_F(LabelDrawingTest, MissingFontDrawsNothingAndDoesNotCrash) {
  auto label = engine::Label::createWithTTF("Nolu", "fonts/None.ttf", 30);
  label->setPosition(512, 384);
  auto layer = engine::Layer::create();
  layer->addChild(label);
  show(layer);
  draw();
  EXPECT_FALSE(inkIn(0, 0, 1024, 768).any());
}

TEST_F(LabelDrawingTest, AMarkedWordIsDrawnBoldAndUnderlinedInItsPlace) {
  auto label = engine::Label::createWithTTF("aaa bbb ccc", kFont, 40);
  label->setPosition(512, 384);
  auto layer = engine::Layer::create();
  layer->addChild(label);
  show(layer);
  draw();
  // Red values of the unmarked text, row by row. The second pass walks the same rectangle in the
  // same order, so entry k is the same pixel in both.
  std::vector<int> plain;
  for (int y = 300; y < 470; ++y) {
    for (int x = 300; x < 724; ++x) plain.push_back(pixel(x, y).r);
  }
  const Ink text = inkIn(300, 300, 724, 470);
  ASSERT_TRUE(text.any());
  // In "aaa bbb ccc" index 4 is the first b and index 7 the space after the last, one past the
  // word.
  label->setMarkedRange(4, 7);
  draw();
  // Only pixels of the middle word change: more ink there (bolder), and a line under it.
  Ink changed;
  int more = 0;
  size_t k = 0;
  for (int y = 300; y < 470; ++y) {
    // k moves on in the loop header, so the continue for an unchanged pixel cannot put it out of
    // step with x and y.
    for (int x = 300; x < 724; ++x, ++k) {
      const int now = pixel(x, y).r;
      if (now == plain[k]) continue;
      more += now > plain[k];
      changed.left = std::min(changed.left, x);
      changed.right = std::max(changed.right, x);
      changed.bottom = std::max(changed.bottom, y);
    }
  }
  ASSERT_TRUE(changed.any());
  // The three words are taken as about a third of the width each, with 8 pixels of slack. Ink from
  // 400 to 610 gives a third of 70, so changes must stay between 462 and 548. If bold letters
  // pushed the last word along, its pixels would change too and the right-hand check would fail.
  const int third = (text.right - text.left) / 3;
  EXPECT_GT(changed.left, text.left + third - 8);
  EXPECT_LT(changed.right, text.right - third + 8);
  EXPECT_GT(more, 40);
  EXPECT_GT(changed.bottom, text.bottom) << "the underline lies below the letters";
}

}  // namespace
}  // namespace sdl_test
