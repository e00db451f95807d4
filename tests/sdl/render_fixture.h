// Offscreen drawing for the tests: pictures made in a temporary folder, a view of a chosen
// screen size and policy, frames drawn with SDL's software renderer and read back pixel by
// pixel. A failing test leaves its frame as a PNG beside the pictures.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/io/files.h"
#include "engine/io/texture_cache.h"
#include "engine/nodes/layer.h"
#include "engine/scene/director.h"
#include "engine/scene/view.h"
#include "engine/sdl/image_decoder.h"
#include "engine/sdl/render/frame_renderer.h"

namespace sdl_test {

struct Rgb {
  int r, g, b;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Every channel within the tolerance.
inline bool near(const Rgb& a, const Rgb& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0},
    kBlue{0, 0, 255};

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::instance().reset();
    dir_ = std::filesystem::temp_directory_path() /
           ("nolu-sdl-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    engine::files::setSearchPaths({dir_.string() + "/", std::string(LIBERATION_FONT_DIR) + "/"});
    engine::TextureCache::instance().removeAll();
    engine::TextureCache::instance().setDecoder(engine::sdl::sdlImageDecoder());
    useScreen(1024, 768, engine::ResolutionPolicy::ShowAll);
  }

  void TearDown() override {
    if (HasFailure() && surface_) {
      const auto path = dir_ / "failed-frame.png";
      IMG_SavePNG(surface_, path.c_str());
      std::cerr << "frame kept at " << path << "\n";
    } else {
      std::filesystem::remove_all(dir_);
    }
    frame_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    engine::Director::instance().reset();
    engine::TextureCache::instance().removeAll();
  }

  void useScreen(int w, int h, engine::ResolutionPolicy policy) {
    auto view = std::make_shared<engine::View>("test", engine::Size(w, h));
    view->setDesignResolutionSize(1024, 768, policy);
    engine::Director::instance().setView(view);
  }

  // A PNG in the test folder, each pixel from paint(x, y) (top-left origin).
  std::string makePicture(const std::string& name, int w, int h,
                          const std::function<Rgb(int, int)>& paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const Rgb c = paint(x, y);
        static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
            SDL_MapRGBA(s->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                        static_cast<Uint8>(c.b), 255);
      }
    }
    EXPECT_EQ(IMG_SavePNG(s, (dir_ / name).c_str()), 0);
    SDL_FreeSurface(s);
    return name;
  }

  std::string solidPicture(const std::string& name, int w, int h, Rgb c) {
    return makePicture(name, w, h, [c](int, int) { return c; });
  }

  // A scene with the given layer, running at once.
  engine::ScenePtr show(engine::LayerPtr layer) {
    auto scene = engine::Scene::create();
    scene->addChild(std::move(layer));
    engine::Director::instance().runWithScene(scene);
    return scene;
  }

  // Draws what the director shows now; the same renderer is kept between calls.
  void draw() {
    const engine::View& view = *engine::Director::instance().view();
    const int w = static_cast<int>(view.frameSize().width);
    const int h = static_cast<int>(view.frameSize().height);
    if (!surface_ || surface_->w != w || surface_->h != h) {
      frame_.reset();
      if (renderer_) SDL_DestroyRenderer(renderer_);
      if (surface_) SDL_FreeSurface(surface_);
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      renderer_ = SDL_CreateSoftwareRenderer(surface_);
      frame_ = std::make_unique<engine::sdl::FrameRenderer>(renderer_, surface_);
    }
    frame_->drawFrame(view);
    SDL_RenderFlush(renderer_);
  }

  // The drawn pixel at surface pixel (x, y), top-left origin.
  Rgb pixel(int x, int y) const {
    Uint32 v = static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    Uint8 r, g, b;
    SDL_GetRGB(v, surface_->format, &r, &g, &b);
    return Rgb{r, g, b};
  }

  // The pixel where a design point lands.
  Rgb at(float x, float y) const {
    const engine::Vec2 p = engine::Director::instance().view()->designToScreen({x, y});
    return pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  engine::sdl::FrameRenderer& frame() { return *frame_; }
  const std::filesystem::path& dir() const { return dir_; }

  // The renderer of the last draw(), to draw more over its frame.
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  std::filesystem::path dir_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::sdl::FrameRenderer> frame_;
};

}  // namespace sdl_test

#define EXPECT_RGB_NEAR(actual, expected, tolerance) \
  EXPECT_PRED3(::sdl_test::near, actual, expected, tolerance) << "at " #actual
