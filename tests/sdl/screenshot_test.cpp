// Screenshots: the frame at the view's size in a PNG, and a clear failure when there is none.
#include "engine/sdl/screenshot.h"

#include <filesystem>

#include "render_fixture.h"

namespace sdl_test {
namespace {

class ScreenshotTest : public RenderTest {};

TEST_F(ScreenshotTest, WritesTheCurrentFrameAtTheViewsSize) {
  // The 1024x768 design scales by min(1280/1024, 720/768) = 0.9375 to 960x720, leaving a band of
  // (1280 - 960) / 2 = 160 pixels at each side. The green probe at x = 640 lies in the middle of
  // the picture, the black one at x = 40 inside the left band.
  useScreen(1280, 720, engine::ResolutionPolicy::ShowAll);
  show(engine::LayerColor::create({0, 255, 0, 255}));
  const std::string path = (dir() / "shot.png").string();
  ASSERT_TRUE(engine::sdl::writeScreenshot(path));
  SDL_Surface* shot = IMG_Load(path.c_str());
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->w, 1280);
  EXPECT_EQ(shot->h, 720);
  // A PNG may load in another pixel layout, so it is converted to four bytes a pixel before px
  // reads it as Uint32.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  auto px = [&](int x, int y) {
    Uint8 r, g, b;
    SDL_GetRGB(static_cast<Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x], rgba->format, &r, &g,
               &b);
    return Rgb{r, g, b};
  };
  EXPECT_RGB_NEAR(px(640, 360), kGreen, 2);
  EXPECT_RGB_NEAR(px(40, 360), kBlack, 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
}

TEST_F(ScreenshotTest, FailsWithoutAViewOrAWritableFile) {
  show(engine::LayerColor::create({0, 255, 0, 255}));
  EXPECT_FALSE(engine::sdl::writeScreenshot((dir() / "no-such-dir" / "shot.png").string()));
  engine::Director::instance().setView(nullptr);
  // The folder exists this time, so only the missing view can make the call fail.
  EXPECT_FALSE(engine::sdl::writeScreenshot((dir() / "shot.png").string()));
  EXPECT_FALSE(std::filesystem::exists(dir() / "shot.png")) << "no file for a frame not drawn";
}

}  // namespace
}  // namespace sdl_test
