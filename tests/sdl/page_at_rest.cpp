// Story pages at rest, drawn by the software renderer as the screenshots draw them: wherever no
// other picture or text lies over the backdrop, the frame shows the backdrop's own pixels, in
// place (not cut into pieces that land a pixel off, nor filtered).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app_harness.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"
#include "engine/sdl/render/frame_renderer.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface drawFrame() {
  Surface frame(SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888),
                SDL_FreeSurface);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame.get());
  {
    engine::sdl::FrameRenderer drawer(renderer, frame.get());
    drawer.drawFrame(*engine::Director::instance().view());
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyRenderer(renderer);
  return frame;
}

Uint32 rgbAt(const SDL_Surface* s, int x, int y) {
  return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xffffffu;
}

class PageAtRest : public ::testing::TestWithParam<int> {};

TEST_P(PageAtRest, ShowsItsBackdropPixelForPixelWhereNothingCoversIt) {
  char name[16];
  std::snprintf(name, sizeof name, "SceneRead%02d", GetParam());
  test_support::AppHarness app;
  ASSERT_TRUE(app.launchInto(name));
  app.host().advance(1.0);
  engine::Scene* scene = engine::Director::instance().runningScene();
  ASSERT_NE(scene, nullptr);
  engine::Node& layer = *scene->children().front();
  auto* backdrop = dynamic_cast<engine::Sprite*>(layer.children().front().get());
  ASSERT_TRUE(backdrop && backdrop->texture());

  const Surface frame = drawFrame();
  // What the other nodes cover: without the backdrop, on black and on white.
  backdrop->setVisible(false);
  const Surface onBlack = drawFrame();
  auto white = engine::LayerColor::create({255, 255, 255, 255});
  scene->addChild(white, -1);
  const Surface onWhite = drawFrame();

  Surface loaded(IMG_Load(backdrop->texture()->fullPath.c_str()), SDL_FreeSurface);
  ASSERT_TRUE(loaded);
  Surface picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                  SDL_FreeSurface);
  ASSERT_EQ(picture->w, 1024);
  ASSERT_EQ(picture->h, 768);
  int compared = 0, differing = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) {
      if (rgbAt(onBlack.get(), x, y) != 0 || rgbAt(onWhite.get(), x, y) != 0xffffff) continue;
      ++compared;
      if (rgbAt(frame.get(), x, y) != rgbAt(picture.get(), x, y) && differing++ == 0) {
        firstX = x;
        firstY = y;
      }
    }
  }
  EXPECT_EQ(differing, 0) << name << ": " << differing << " of " << compared
                          << " uncovered pixels differ from the backdrop, the first at (" << firstX
                          << ", " << firstY << ")";
  // A page mostly covered would prove little.
  EXPECT_GT(compared, 1024 * 768 / 4) << name;
}

INSTANTIATE_TEST_SUITE_P(EveryPage, PageAtRest, ::testing::Range(1, 13));

}  // namespace
