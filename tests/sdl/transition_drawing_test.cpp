// Transitions half-way and at their edges, where a wrong drawing would show.
#include "engine/nodes/sprite.h"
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

// The frame drawn offscreen, with or without blits straight into the software renderer's surface.
std::vector<Uint32> drawnPixels(bool canvas) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    engine::sdl::FrameRenderer frame(renderer, canvas ? surface : nullptr);
    frame.drawFrame(*engine::Director::instance().view());
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyRenderer(renderer);
  std::vector<Uint32> out;
  for (int y = 0; y < 768; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    out.insert(out.end(), row, row + 1024);
  }
  SDL_FreeSurface(surface);
  return out;
}

TEST_F(TransitionDrawingTest, PageCurlCopiedFromTheCanvasLooksAsTheGeneralPathDrawsIt) {
  // Pictures whose every pixel differs from its neighbours' show a piece out of place.
  const auto gradient = [](int x, int y) { return Rgb{x % 256, y % 256, (x + y) % 256}; };
  const std::string page = makePicture("page.png", 1024, 768, gradient);
  const auto pictured = [&](Rgb tint) {
    auto sprite = engine::Sprite::create(page);
    sprite->setPosition(512, 384);
    sprite->setColor(
        {static_cast<uint8_t>(tint.r), static_cast<uint8_t>(tint.g), static_cast<uint8_t>(tint.b)});
    auto layer = engine::Layer::create();
    layer->addChild(sprite);
    auto scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
  };
  for (auto kind : {TransitionKind::PageCurlForward, TransitionKind::PageCurlBackward}) {
    for (float progress : {0.2f, 0.5f, 0.8f}) {
      SCOPED_TRACE(testing::Message() << transitionName(kind) << " at " << progress);
      auto& director = engine::Director::instance();
      director.runWithScene(pictured(kWhite));
      // Drawn once at rest: a transition does not wait for pictures still being decoded.
      drawnPixels(false);
      director.replaceScene(engine::TransitionScene::create(kind, 1, pictured({255, 200, 150})));
      director.tick(0);
      director.tick(progress);
      const std::vector<Uint32> fast = drawnPixels(true), general = drawnPixels(false);
      int differing = 0;
      for (size_t i = 0; i < fast.size(); ++i) {
        const Rgb a{int(fast[i] >> 16 & 255), int(fast[i] >> 8 & 255), int(fast[i] & 255)};
        const Rgb b{int(general[i] >> 16 & 255), int(general[i] >> 8 & 255), int(general[i] & 255)};
        if (!near(a, b, 8)) ++differing;
      }
      // Only where the two sample a texel apart along a triangle's edge.
      EXPECT_LT(differing, static_cast<int>(fast.size() / 200));
      director.reset();
    }
  }
}

TEST_F(TransitionDrawingTest, PageCurlDrawsEachPageWhereverItCanBeSeen) {
  // Each page is drawn only where it can show: a part left out too many shows as a black hole
  // (neither page, nor the paper of the back, nor the shadow on the page below).
  for (auto kind : {TransitionKind::PageCurlForward, TransitionKind::PageCurlBackward}) {
    for (float progress : {0.05f, 0.3f, 0.6f, 0.9f}) {
      SCOPED_TRACE(testing::Message() << transitionName(kind) << " at " << progress);
      auto& director = engine::Director::instance();
      director.runWithScene(coloured(kRed));
      director.replaceScene(engine::TransitionScene::create(kind, 1, coloured(kGreen)));
      director.tick(0);
      director.tick(progress);
      for (bool canvas : {true, false}) {
        SCOPED_TRACE(canvas ? "copied from the canvas" : "drawn as triangles");
        int holes = 0;
        for (Uint32 px : drawnPixels(canvas)) {
          holes += std::max({px >> 16 & 255, px >> 8 & 255, px & 255}) < 40;
        }
        EXPECT_EQ(holes, 0);
      }
      director.reset();
    }
  }
}

TEST_F(TransitionDrawingTest, WindowShowsTheTransitionOnlyWithEveryPictureOfTheNewPage) {
  // The new page is a stack of full-screen pictures, more than one frame takes in, the top one
  // green: a frame drawn before it is ready would show the one below (blue), or black, there.
  // A panel waits above the screen: its picture is not waited for, nor taken in, nor decoded.
  struct Case {
    const char* name;
    int pictures;
  };
  const Case cases[] = {
      {"taken in within a few frames", 3},
      {"more than the frames held back", engine::sdl::FrameRenderer::kMaxHeldFrames + 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& director = engine::Director::instance();
    director.runWithScene(coloured(kRed));
    draw();
    auto layer = engine::Layer::create();
    for (int i = 0; i < c.pictures; ++i) {
      const bool top = i == c.pictures - 1;
      auto sprite = engine::Sprite::create(solidPicture(
          std::string(c.name) + std::to_string(i) + ".png", 1024, 768, top ? kGreen : kBlue));
      sprite->setPosition(512, 384);
      layer->addChild(sprite);
    }
    auto panel =
        engine::Sprite::create(solidPicture(std::string(c.name) + "panel.png", 1024, 768, kWhite));
    panel->setPosition(512, 384 + 768);
    layer->addChild(panel);
    auto page = engine::Scene::create();
    page->addChild(layer);
    director.replaceScene(
        engine::TransitionScene::create(TransitionKind::PageCurlForward, 1, page));
    director.tick(0);
    director.tick(0.4f);
    int held = 0;
    while (!frame().drawFrame(*director.view(), true)) {
      ++held;
      ASSERT_LE(held, engine::sdl::FrameRenderer::kMaxHeldFrames);
      // Nothing is drawn meanwhile: the window still shows the page before.
      SDL_RenderFlush(renderer());
      EXPECT_RGB_NEAR(at(1000, 20), kRed, 0);
    }
    SDL_RenderFlush(renderer());
    EXPECT_GE(held, 1);
    EXPECT_RGB_NEAR(at(1000, 20), kGreen, kTolerance);
    SDL_Surface* pixels = nullptr;
    EXPECT_EQ(engine::sdl::takeDecodedSurface(*panel->texture(), false, pixels),
              engine::sdl::Decode::Pending)
        << "the panel's picture is decoded only once asked for";
    director.reset();
  }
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
