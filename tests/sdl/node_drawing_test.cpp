// Scenes drawn offscreen, checked at the pixels where a wrong transform, tint, order or
// clipping would show.
#include "engine/io/texture_cache.h"
#include "engine/nodes/particles.h"
#include "engine/nodes/progress_bar.h"
#include "engine/nodes/sprite.h"
#include "render_fixture.h"

namespace sdl_test {
namespace {

using engine::Vec2;

// Slack for scaling, blending and rounding. Checks that demand an exact copy, or an untouched
// background, pass 0 instead.
constexpr int kTolerance = 12;

// The tests share one course: build a scene, show() it, draw() a frame, then read it back with
// at() at design points (y up) or pixel() at screen pixels (y down). Tests that loop over cases
// reset the director at the end of each, so that the next starts without the last one's scene.
class NodeDrawingTest : public RenderTest {
 protected:
  // 100 x 60, quadrants: top-left red, top-right green, bottom-left blue, bottom-right white.
  engine::SpritePtr quadrantSprite() {
    // Painted with y counting down from the top row, while the tests read with y up: y < 30 here
    // is the half above the sprite's centre.
    makePicture("quadrants.png", 100, 60, [](int x, int y) {
      if (y < 30) return x < 50 ? kRed : kGreen;
      return x < 50 ? kBlue : kWhite;
    });
    return engine::Sprite::create("quadrants.png");
  }

  // The layer has no fill of its own, so a point its child leaves uncovered reads black.
  engine::LayerPtr layerWith(const engine::NodePtr& child) {
    auto layer = engine::Layer::create();
    layer->addChild(child);
    return layer;
  }
};

struct SpriteCase {
  const char* name;
  float rotation;
  bool flipX, flipY;
  // Where each quadrant's colour is seen, as offsets from the sprite's centre (y up).
  Vec2 red, green, blue, white;
};

// A clockwise quarter turn takes an offset (x, y) to (y, -x), so red goes from (-25, 15) to (15,
// 25). Mirroring across changes the sign of x only, mirroring upside down that of y only. Four
// different colours tell each of these apart from the others.
TEST_F(NodeDrawingTest, SpriteQuadrantsLandWhereTheTransformPutsThem) {
  const SpriteCase cases[] = {
      {"plain", 0, false, false, {-25, 15}, {25, 15}, {-25, -15}, {25, -15}},
      // Clockwise: the top-left quarter swings to the top-right.
      {"rotated 90", 90, false, false, {15, 25}, {15, -25}, {-15, 25}, {-15, -25}},
      {"rotated 180", 180, false, false, {25, -15}, {-25, -15}, {25, 15}, {-25, 15}},
      {"mirrored across", 0, true, false, {25, 15}, {-25, 15}, {25, -15}, {-25, -15}},
      {"mirrored upside down", 0, false, true, {-25, -15}, {25, -15}, {-25, 15}, {25, 15}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto sprite = quadrantSprite();
    ASSERT_TRUE(sprite);
    sprite->setPosition(512, 384);
    sprite->setRotation(c.rotation);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    show(layerWith(sprite));
    draw();
    // The offsets count from the centre at (512, 384): the plain case looks for red at (487, 399).
    EXPECT_RGB_NEAR(at(512 + c.red.x, 384 + c.red.y), kRed, kTolerance);
    EXPECT_RGB_NEAR(at(512 + c.green.x, 384 + c.green.y), kGreen, kTolerance);
    EXPECT_RGB_NEAR(at(512 + c.blue.x, 384 + c.blue.y), kBlue, kTolerance);
    EXPECT_RGB_NEAR(at(512 + c.white.x, 384 + c.white.y), kWhite, kTolerance);
    engine::Director::instance().reset();
  }
}

TEST_F(NodeDrawingTest, AnUprightSpriteAtAFractionOfAPixelIsCopiedTexelForTexel) {
  // Every texel its own colour: any filtering, or a row or column lost, would show.
  const auto paint = [](int x, int y) { return Rgb{x * 30, y * 30, 255 - x * 15}; };
  // For 8 x 6 texels the channels stay within 0..255: red reaches 210, green 150, and blue falls
  // no lower than 150.
  const std::string picture = makePicture("texels.png", 8, 6, paint);
  for (const Vec2 at : {Vec2(100.3f, 200.6f), Vec2(100.7f, 200.2f), Vec2(333.49f, 77.51f)}) {
    SCOPED_TRACE(testing::Message() << "at " << at.x << ", " << at.y);
    auto sprite = engine::Sprite::create(picture);
    ASSERT_TRUE(sprite);
    // With the anchor in the lower-left corner the position names that corner, and no half width
    // or height enters the rounding below.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(at);
    show(layerWith(sprite));
    draw();
    // At the nearest whole pixel; design y is up, so the top row is at 768 - (y + 6).
    const int left = static_cast<int>(std::lround(at.x));
    // Rounded after the flip to rows that count down: y 200.6 gives 768 - 206.6 = 561.4, so row
    // 561, while y 200.2 gives 561.8, so row 562.
    const int top = static_cast<int>(std::lround(768 - (at.y + 6)));
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; ++x) EXPECT_RGB_NEAR(pixel(left + x, top + y), paint(x, y), 0);
    }
    engine::Director::instance().reset();
  }
}

TEST_F(NodeDrawingTest, ATurnedSpriteShowsAtEachPixelTheTexelUnderItsCentre) {
  // Every texel its own colour, so a texel out of place shows.
  const auto paint = [](int x, int y) { return Rgb{x * 4, y * 5, (x * 7 + y * 13) % 256}; };
  const std::string picture = makePicture("turned.png", 64, 48, paint);
  struct Case {
    float rotation, scaleX, scaleY;
    bool flipX;
    uint8_t opacity;
    engine::Color3B tint;
  };
  // Between them the cases cover a negative angle with unequal scales, a mirrored quarter turn,
  // and a shrunk sprite with tint and opacity together.
  const Case cases[] = {{30, 1, 1, false, 255, {255, 255, 255}},
                        {-77, 2.5f, 1.5f, false, 255, {255, 255, 255}},
                        {90, 1, 1, true, 255, {255, 255, 255}},
                        {200, 0.7f, 1.3f, false, 128, {255, 128, 60}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rotation " << c.rotation);
    auto sprite = engine::Sprite::create(picture);
    ASSERT_TRUE(sprite);
    sprite->setPosition(512.3f, 384.6f);
    sprite->setRotation(c.rotation);
    sprite->setScale(c.scaleX, c.scaleY);
    sprite->setFlippedX(c.flipX);
    sprite->setOpacity(c.opacity);
    sprite->setColor(c.tint);
    show(layerWith(sprite));
    draw();
    // Each pixel's centre back in the picture (y up, so texel rows count from the top).
    const engine::View& view = *engine::Director::instance().view();
    // The inverse takes a design point back into the sprite's own 64 x 48 space, so the expected
    // colour comes from the texel and not from a second drawing.
    const engine::Affine toTexels = sprite->nodeToWorldTransform().inverse();
    int compared = 0;
    // The 200 x 200 window holds the largest case whole: 160 x 72 has a diagonal of about 176, at
    // most 88 pixels either side of the centre.
    for (int y = 284; y < 484; ++y) {
      for (int x = 412; x < 612; ++x) {
        const Vec2 local = toTexels.apply(view.screenToDesign({x + 0.5f, y + 0.5f}));
        // A mirrored sprite counts its texels from the other side: local x 10 shows the texel at u
        // = 54.
        float u = c.flipX ? 64 - local.x : local.x, v = 48 - local.y;
        // Pixels whose centre lies on a texel's edge could go either way.
        const float fu = u - std::floor(u), fv = v - std::floor(v);
        if (u < 0 || v < 0 || u >= 64 || v >= 48 || fu < 0.02f || fu > 0.98f || fv < 0.02f ||
            fv > 0.98f) {
          continue;
        }
        const Rgb texel = paint(static_cast<int>(u), static_cast<int>(v));
        // Tint first, then opacity over black, each division cutting off the fraction: 200 with
        // tint 128 gives 100, and with opacity 128 then 50. The tolerance of 2 allows for a
        // renderer that rounds otherwise.
        const auto shown = [&](int t, int tint) { return t * tint / 255 * c.opacity / 255; };
        ++compared;
        EXPECT_RGB_NEAR(
            pixel(x, y),
            (Rgb{shown(texel.r, c.tint.r), shown(texel.g, c.tint.g), shown(texel.b, c.tint.b)}), 2)
            << "pixel " << x << ", " << y;
        // One misplaced texel usually means thousands, so the test ends at the first wrong pixel
        // instead of reporting them all.
        if (HasFailure()) return;
      }
    }
    // Guards against a loop that skipped everything and so proved nothing. The smallest case,
    // about 45 x 62 pixels, still leaves well over 1000.
    EXPECT_GT(compared, 1000);
    engine::Director::instance().reset();
  }
}

TEST_F(NodeDrawingTest, APictureOutOfSightIsNotLoadedUntilItComesIntoView) {
  // A panel waiting above the screen to slide in, drawn each way a sprite can be drawn.
  struct Case {
    const char* name;
    float scale, rotation;
  };
  const Case cases[] = {
      {"upright, one texel a pixel", 1, 0},
      {"scaled", 1.5f, 0},
      {"turned", 1, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The inner block ends the panel pointer's life before releaseUnused() runs below.
      auto panel = quadrantSprite();
      ASSERT_TRUE(panel);
      panel->setScale(c.scale);
      panel->setRotation(c.rotation);
      // The centre is 200 above the top edge. Even scaled or turned, the sprite reaches down only
      // about 51 points from it, so no part is in view.
      panel->setPosition(512, 768 + 200);
      show(layerWith(panel));
      draw();
      EXPECT_EQ(frame().resources().textures.size(), 0u);
      EXPECT_RGB_NEAR(at(512, 760), kBlack, 0);
      panel->setPosition(512, 384);
      draw();
      EXPECT_EQ(frame().resources().textures.size(), 1u);
      // The point stays in the red quarter in all three cases. Turned by 30, (-20, 15) lies at
      // about (-25, 3) in the sprite's own axes, still left of and above its centre.
      EXPECT_RGB_NEAR(at(512 - 20 * c.scale, 384 + 15 * c.scale), kRed, kTolerance);
      engine::Director::instance().reset();
      engine::TextureCache::instance().removeAll();
    }
    // Comes after the panel, the scene and the cache have let go of the picture. The next case
    // expects to start with no textures held, so a leftover one would fail its first count.
    frame().releaseUnused();
  }
}

TEST_F(NodeDrawingTest, AnchorAndScaleMoveTheCorners) {
  auto sprite = quadrantSprite();
  // The lower-left corner is the fixed point: scaling stretches the sprite to the right and
  // upwards from (100, 100).
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(100, 100);
  sprite->setScale(2, 0.5f);
  show(layerWith(sprite));
  draw();
  // 200 x 30 from (100, 100): the top-left quarter is x 100..200, y 115..130.
  EXPECT_RGB_NEAR(at(110, 125), kRed, kTolerance);
  EXPECT_RGB_NEAR(at(290, 105), kWhite, kTolerance);
  // 10 points past the right edge at 300. The next check is 5 above the top edge at 130, which an
  // unscaled height of 60 would cover.
  EXPECT_RGB_NEAR(at(310, 105), kBlack, kTolerance);
  EXPECT_RGB_NEAR(at(110, 135), kBlack, kTolerance);
}

TEST_F(NodeDrawingTest, ChildrenFollowTheirParentsTransform) {
  solidPicture("red.png", 20, 20, kRed);
  auto parent = engine::Node::create();
  parent->setPosition(300, 200);
  parent->setRotation(180);
  parent->setScale(2);
  auto child = engine::Sprite::create("red.png");
  child->setPosition(50, 0);
  parent->addChild(child);
  show(layerWith(parent));
  draw();
  // (50, 0) doubled and turned half round: 100 points left of the parent, 40 x 40.
  EXPECT_RGB_NEAR(at(200, 200), kRed, kTolerance);
  // Near the child's upper-left corner, so its size has to be doubled as well: at 20 x 20 it would
  // end at x 190.
  EXPECT_RGB_NEAR(at(185, 215), kRed, kTolerance);
  // Where the child would be if the parent's half turn did not reach its position. The next point
  // lies just beyond its right edge at 220.
  EXPECT_RGB_NEAR(at(400, 200), kBlack, kTolerance);
  EXPECT_RGB_NEAR(at(225, 200), kBlack, kTolerance);
}

TEST_F(NodeDrawingTest, ParentsPassColourAndOpacityDownOnlyWhenAsked) {
  struct Case {
    const char* name;
    bool cascadeColor, cascadeOpacity;
    Rgb expected;
  };
  // The child is white and opaque itself, so a change can come only from the parent. Red tint
  // leaves (255, 0, 0), opacity 128 over black leaves 128 in each channel, and both together leave
  // (128, 0, 0).
  const Case cases[] = {
      {"nothing passed", false, false, kWhite},
      {"colour passed", true, false, kRed},
      {"opacity passed", false, true, {128, 128, 128}},
      {"both passed", true, true, {128, 0, 0}},
  };
  solidPicture("white.png", 40, 40, kWhite);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto parent = engine::Node::create();
    parent->setColor(engine::Color3B::red());
    parent->setOpacity(128);
    parent->setCascadeColorEnabled(c.cascadeColor);
    parent->setCascadeOpacityEnabled(c.cascadeOpacity);
    auto child = engine::Sprite::create("white.png");
    child->setPosition(512, 384);
    parent->addChild(child);
    show(layerWith(parent));
    draw();
    EXPECT_RGB_NEAR(at(512, 384), c.expected, kTolerance);
    engine::Director::instance().reset();
  }
}

TEST_F(NodeDrawingTest, InvisibleNodesHideTheirChildrenAndZOrdersAroundTheParent) {
  solidPicture("red.png", 100, 100, kRed);
  solidPicture("blue.png", 20, 20, kBlue);
  auto layer = engine::Layer::create();
  auto below = engine::Sprite::create("red.png");
  below->setPosition(300, 384);
  auto under = engine::Sprite::create("blue.png");
  // Counted from the lower-left corner of the 100 x 100 parent, so (50, 50) is its centre, the
  // point read below.
  under->setPosition(50, 50);
  // A negative order draws the child before its parent, whose red then covers it. The other pair
  // uses 1, and there the blue child ends up on top.
  below->addChild(under, -1);
  auto above = engine::Sprite::create("red.png");
  above->setPosition(600, 384);
  auto over = engine::Sprite::create("blue.png");
  over->setPosition(50, 50);
  above->addChild(over, 1);
  auto hidden = engine::Node::create();
  hidden->setVisible(false);
  // Visible in its own right, so only the hidden parent can keep it off the frame.
  auto inHidden = engine::Sprite::create("blue.png");
  inHidden->setPosition(850, 384);
  hidden->addChild(inHidden);
  layer->addChild(below);
  layer->addChild(above);
  layer->addChild(hidden);
  show(layer);
  draw();
  EXPECT_RGB_NEAR(at(300, 384), kRed, kTolerance);
  EXPECT_RGB_NEAR(at(600, 384), kBlue, kTolerance);
  EXPECT_RGB_NEAR(at(850, 384), kBlack, kTolerance);
}

TEST_F(NodeDrawingTest, SpriteFramesShowTheirRectangleOfTheTexture) {
  makePicture("sheet.png", 64, 64, [](int x, int y) {
    if (y < 32) return x < 32 ? kRed : kGreen;
    return x < 32 ? kBlue : kWhite;
  });
  auto texture = engine::TextureCache::instance().addImage("sheet.png");
  ASSERT_TRUE(texture);
  struct Case {
    engine::Rect rect;
    Rgb expected;
  };
  // The rectangles count y down from the top of the texture, as the picture is painted: {0, 32}
  // picks the lower-left, blue quarter.
  const Case cases[] = {{{0, 0, 32, 32}, kRed},
                        {{32, 0, 32, 32}, kGreen},
                        {{0, 32, 32, 32}, kBlue},
                        {{32, 32, 32, 32}, kWhite}};
  for (const auto& c : cases) {
    auto sprite =
        engine::Sprite::createWithSpriteFrame(engine::SpriteFrame::create(texture, c.rect));
    sprite->setPosition(512, 384);
    show(layerWith(sprite));
    draw();
    // The frame fills the sprite, edges included, and nothing of the rest of the sheet shows.
    EXPECT_RGB_NEAR(at(512, 384), c.expected, kTolerance);
    // 14 points from the centre both ways, inside the half size of 16, so a neighbouring quarter
    // bleeding in near the corner would show.
    EXPECT_RGB_NEAR(at(498, 398), c.expected, kTolerance);
    EXPECT_RGB_NEAR(at(526, 370), c.expected, kTolerance);
    // 28 points right of the centre: outside the 32-point frame, but inside the sprite if the
    // whole 64-point sheet were drawn.
    EXPECT_RGB_NEAR(at(540, 384), kBlack, kTolerance);
    engine::Director::instance().reset();
  }
}

TEST_F(NodeDrawingTest, ProgressBarShowsItsShareFromTheMidpoint) {
  solidPicture("bar.png", 200, 20, kGreen);
  struct Case {
    const char* name;
    Vec2 midpoint, rate;
    float percent;
    float seenX, hiddenX;  // design x of a shown and of a hidden point
  };
  // The bar spans x 412..612. A quarter from the left fills 412..462, so 420 is green and 470
  // black; from the right it fills 562..612. Half from the middle fills 462..562. For the full bar
  // the hidden point, 380, lies outside the bar altogether.
  const Case cases[] = {
      {"left to right, a quarter", {0, 0}, {1, 0}, 25, 420, 470},
      {"right to left, a quarter", {1, 0}, {1, 0}, 25, 605, 550},
      {"from the middle, half", {0.5f, 0}, {1, 0}, 50, 512, 430},
      {"full", {0, 0}, {1, 0}, 100, 605, 380},
      {"empty", {0, 0}, {1, 0}, 0, -1, 420},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto bar = engine::ProgressBar::create(engine::Sprite::create("bar.png"));
    bar->setPosition(512, 384);
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    bar->setPercentage(c.percent);
    show(layerWith(bar));
    draw();
    // A negative seenX marks a case with no shown point, as for the empty bar.
    if (c.seenX >= 0) {
      EXPECT_RGB_NEAR(at(c.seenX, 384), kGreen, kTolerance);
    }
    EXPECT_RGB_NEAR(at(c.hiddenX, 384), kBlack, kTolerance);
    engine::Director::instance().reset();
  }
}

TEST_F(NodeDrawingTest, ColourLayersFillTheirSizeWithTheirOpacity) {
  auto layer = engine::LayerColor::create({0, 0, 255, 255}, 200, 100);
  // Colour layers are placed by their lower-left corner: this one covers x 100..300, and the veil
  // over it only 100..200.
  layer->setPosition(100, 100);
  auto veil = engine::LayerColor::create({255, 255, 255, 128}, 100, 100);
  veil->setPosition(100, 100);
  auto root = engine::Layer::create();
  root->addChild(layer);
  root->addChild(veil);
  show(root);
  draw();
  EXPECT_RGB_NEAR(at(250, 150), kBlue, kTolerance);
  // White at opacity 128 over blue lifts red and green from 0 to 128 and leaves blue at 255.
  EXPECT_RGB_NEAR(at(150, 150), (Rgb{128, 128, 255}), kTolerance);
  EXPECT_RGB_NEAR(at(350, 150), kBlack, kTolerance);
}

TEST_F(NodeDrawingTest, ParticlesBlendAdditivelyOnlyWhenAsked) {
  solidPicture("dot.png", 8, 8, kWhite);
  for (bool additive : {false, true}) {
    SCOPED_TRACE(additive ? "additive" : "alpha");
    auto root = engine::LayerColor::create({100, 100, 100, 255});
    // Room for one particle only. At 100 a second the 0.05 seconds below would otherwise emit
    // several, and their overlap would change the sum.
    auto p = engine::Particles::create(engine::ParticlePreset::Explosion, 1);
    p->setTexture(engine::TextureCache::instance().addImage("dot.png"));
    p->setDuration(engine::Particles::kDurationInfinity);
    p->setEmissionRate(100);
    // With speed, gravity, accelerations and their variances all at zero the particle stays at the
    // emitter, where its colour is read.
    p->setSpeed(0);
    p->setSpeedVar(0);
    p->setGravity({0, 0});
    p->setRadialAccel(0);
    p->setRadialAccelVar(0);
    p->setTangentialAccel(0);
    p->setTangentialAccelVar(0);
    p->setLife(10);
    p->setLifeVar(0);
    p->setStartSize(60);
    p->setStartSizeVar(0);
    p->setEndSize(engine::Particles::kStartSizeEqualToEndSize);
    // 0.4 of 255 is 102. Start and end colours are the same with no variance, so the particle's
    // age does not matter.
    p->setStartColor({0.4f, 0, 0, 1});
    p->setStartColorVar({0, 0, 0, 0});
    p->setEndColor({0.4f, 0, 0, 1});
    p->setEndColorVar({0, 0, 0, 0});
    p->setPosVar({0, 0});
    p->setBlendAdditive(additive);
    p->setPosition(512, 384);
    root->addChild(p);
    show(root);
    // Particles appear as time passes, so the emitter is stepped by hand to have one before the
    // frame is drawn.
    p->update(0.05f);
    ASSERT_EQ(p->particles().size(), 1u);
    draw();
    // Additive keeps the grey below and adds to it: 102 + 100 = 202 in red, 100 in the others.
    // Alpha blending with an opaque particle replaces it, leaving (102, 0, 0).
    EXPECT_RGB_NEAR(at(512, 384), additive ? (Rgb{202, 100, 100}) : (Rgb{102, 0, 0}), kTolerance);
    // 56 points above the centre, beyond the particle's half size of 30, so the grey is unchanged
    // in both modes.
    EXPECT_RGB_NEAR(at(512, 440), (Rgb{100, 100, 100}), kTolerance);
    engine::Director::instance().reset();
  }
}

TEST_F(NodeDrawingTest, ShowAllLeavesBandsAndClipsToTheDesignArea) {
  useScreen(1280, 720, engine::ResolutionPolicy::ShowAll);
  solidPicture("red.png", 100, 100, kRed);
  auto root = engine::LayerColor::create({255, 255, 255, 255});
  // Half of it lies left of the design area, where the band is.
  auto over = engine::Sprite::create("red.png");
  over->setPosition(0, 384);
  root->addChild(over);
  show(root);
  draw();
  // 720 / 768 scale: the design area is 960 pixels wide, from x = 160.
  EXPECT_RGB_NEAR(pixel(80, 360), kBlack, 0);
  // The band on the right starts at 160 + 960 = 1120. The next point, 155, is the clipping check:
  // the red sprite, about 94 pixels wide round x = 160, would cover it.
  EXPECT_RGB_NEAR(pixel(1200, 360), kBlack, 0);
  EXPECT_RGB_NEAR(pixel(155, 360), kBlack, 0);
  EXPECT_RGB_NEAR(pixel(165, 360), kRed, kTolerance);
  EXPECT_RGB_NEAR(pixel(640, 360), kWhite, kTolerance);
  // 5 pixels inside the right edge and 10 below the top: the design area fills the full height and
  // has no band above.
  EXPECT_RGB_NEAR(pixel(1115, 10), kWhite, kTolerance);
}

// The scale is 768 / 768 = 1, so 1024 design points meet 960 pixels and 32 are lost on each side.
// Of each 64-wide layer half stays: pixels 0..32 on the left and 928..960 on the right.
TEST_F(NodeDrawingTest, FixedHeightOnANarrowScreenCropsBothSides) {
  useScreen(960, 768, engine::ResolutionPolicy::FixedHeight);
  auto root = engine::Layer::create();
  auto left = engine::LayerColor::create({255, 0, 0, 255}, 64, 768);
  auto right = engine::LayerColor::create({0, 0, 255, 255}, 64, 768);
  right->setPosition(960, 0);
  root->addChild(left);
  root->addChild(right);
  show(root);
  draw();
  // Design x 32 is the left edge of the screen, 992 the right.
  EXPECT_RGB_NEAR(pixel(0, 384), kRed, kTolerance);
  EXPECT_RGB_NEAR(pixel(30, 384), kRed, kTolerance);
  // 2 pixels past the left layer's visible edge at 32, so a crop that is off by a few pixels fails
  // here or at 30.
  EXPECT_RGB_NEAR(pixel(34, 384), kBlack, kTolerance);
  EXPECT_RGB_NEAR(pixel(959, 384), kBlue, kTolerance);
  EXPECT_RGB_NEAR(pixel(925, 384), kBlack, kTolerance);
}

}  // namespace
}  // namespace sdl_test
