// Transitions half-way and at their edges, where a wrong drawing would show.
#include "engine/scene/transition.h"
#include "render_fixture.h"

namespace sdl_test {
namespace {

using engine::TransitionKind;

constexpr int kTolerance = 14;

class TransitionDrawingTest : public RenderTest {
 protected:
  engine::ScenePtr coloured(Rgb c) {
    auto scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(
        {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b), 255}));
    return scene;
  }

  // Red goes, blue comes; the transition lasts one second and is drawn at `progress`.
  void transitionTo(TransitionKind kind, float progress) {
    auto& director = engine::Director::instance();
    director.runWithScene(coloured(kRed));
    director.replaceScene(engine::TransitionScene::create(kind, 1, coloured(kBlue)));
    director.tick(0);
    ASSERT_TRUE(director.isInTransition());
    director.tick(progress);
    draw();
  }
};

TEST_F(TransitionDrawingTest, FadeGoesThroughBlack) {
  struct Case {
    float progress;
    Rgb expected;
  };
  const Case cases[] = {
      {0.25f, {128, 0, 0}},  // the old scene darkening
      {0.5f, kBlack},
      {0.75f, {0, 0, 128}},  // the new one brightening
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progress);
    transitionTo(TransitionKind::Fade, c.progress);
    EXPECT_RGB_NEAR(at(512, 384), c.expected, kTolerance);
    engine::Director::instance().reset();
  }
}

TEST_F(TransitionDrawingTest, PageCurlHalfWayShowsBothPages) {
  struct Case {
    const char* name;
    TransitionKind kind;
    Rgb left, right;
  };
  // Forwards the red page rolls off to the left; backwards the blue one unrolls from there.
  const Case cases[] = {
      {"forward", TransitionKind::PageCurlForward, kRed, kBlue},
      {"backward", TransitionKind::PageCurlBackward, kBlue, kRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    transitionTo(c.kind, 0.5f);
    EXPECT_RGB_NEAR(at(40, 384), c.left, kTolerance);
    EXPECT_RGB_NEAR(at(990, 384), c.right, kTolerance);
    engine::Director::instance().reset();
  }
}

TEST_F(TransitionDrawingTest, PageCurlShowsTheRolledBackOfThePage) {
  transitionTo(TransitionKind::PageCurlForward, 0.5f);
  // Along the middle row, between the flat red page and the uncovered blue one, the paper of the
  // page's back shows (light, not red and not blue).
  bool paper = false;
  for (int x = 0; x < 1024 && !paper; x += 4) {
    const Rgb p = at(static_cast<float>(x), 384);
    paper = p.r > 150 && p.g > 150 && p.b > 150;
  }
  EXPECT_TRUE(paper);
}

TEST_F(TransitionDrawingTest, PageCurlStartsFlatAndEndsGone) {
  transitionTo(TransitionKind::PageCurlForward, 0.001f);
  EXPECT_RGB_NEAR(at(512, 384), kRed, kTolerance);
  EXPECT_RGB_NEAR(at(1000, 20), kRed, kTolerance);
  engine::Director::instance().reset();
  transitionTo(TransitionKind::PageCurlForward, 0.999f);
  EXPECT_RGB_NEAR(at(512, 384), kBlue, kTolerance);
  EXPECT_RGB_NEAR(at(20, 748), kBlue, kTolerance);
}

TEST_F(TransitionDrawingTest, TilesGoAlongTheirSweep) {
  struct Case {
    const char* name;
    TransitionKind kind;
    Rgb bottomLeft, topRight, bottomRight;
  };
  const Case cases[] = {
      {"bottom-left to top-right", TransitionKind::TilesBottomLeftToTopRight, kBlue, kRed, {}},
      {"top-right to bottom-left", TransitionKind::TilesTopRightToBottomLeft, kRed, kBlue, {}},
      {"bottom to top", TransitionKind::TilesUp, kBlue, kRed, kBlue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    transitionTo(c.kind, 0.5f);
    EXPECT_RGB_NEAR(at(30, 30), c.bottomLeft, kTolerance);
    EXPECT_RGB_NEAR(at(994, 738), c.topRight, kTolerance);
    if (c.kind == TransitionKind::TilesUp) {
      EXPECT_RGB_NEAR(at(994, 30), c.bottomRight, kTolerance);
    }
    engine::Director::instance().reset();
  }
}

TEST_F(TransitionDrawingTest, PageCurlKeepsTheBandsBlack) {
  useScreen(1280, 720, engine::ResolutionPolicy::ShowAll);
  transitionTo(TransitionKind::PageCurlForward, 0.5f);
  EXPECT_RGB_NEAR(pixel(80, 360), kBlack, 0);
  EXPECT_RGB_NEAR(pixel(1200, 360), kBlack, 0);
}

}  // namespace
}  // namespace sdl_test
