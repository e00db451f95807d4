// A frame whose pictures hold no pixels yet (as the simulator's, whose backend keeps only their
// size): they are decoded on worker threads while the frame is drawn, each waited for only when
// the drawing comes to it. The frame must come out as when each picture is decoded by SDL_image
// at the moment it is drawn, whatever the kind of file, the number of pictures against the
// workers, and the pictures asked for but never drawn.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/texture_cache.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/transition.h"
#include "render_fixture.h"

namespace sdl_test {
namespace {

// What the simulator's backend keeps of a picture: its size, no pixels.
bool sizeOnly(const std::string& bytes, engine::Texture& out) {
  return engine::readImageSize(bytes, out.width, out.height);
}

class DecodeAheadTest : public RenderTest {
 protected:
  // Every pixel its own colour (and alpha, where the format has it): a wrong row, channel or
  // conversion shows.
  std::string save(const std::string& name, int w, int h, Uint32 format, bool jpeg = false) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
            SDL_MapRGBA(s->format, static_cast<Uint8>(x * 7 + y), static_cast<Uint8>(y * 5 + seed_),
                        static_cast<Uint8>((x ^ y) * 3), static_cast<Uint8>(255 - (x + y) % 200));
      }
    }
    ++seed_;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(s, format, 0);
    const std::string path = (dir() / name).string();
    EXPECT_EQ(jpeg ? IMG_SaveJPG(out, path.c_str(), 80) : IMG_SavePNG(out, path.c_str()), 0);
    SDL_FreeSurface(out);
    SDL_FreeSurface(s);
    return name;
  }

  // Pictures of every kind the book has and some it has not, overlapping (the order of drawing
  // shows), more of them than there are workers; one sits off the screen.
  void makePictures() {
    names_ = {save("backdrop.jpg", 1024, 768, SDL_PIXELFORMAT_RGB24, true),
              save("with-alpha.png", 300, 200, SDL_PIXELFORMAT_RGBA32),
              save("opaque.png", 200, 300, SDL_PIXELFORMAT_RGB24),
              save("palette.png", 120, 90, SDL_PIXELFORMAT_INDEX8)};
    for (int i = 0; i < 20; ++i) {
      names_.push_back(
          save("small" + std::to_string(i) + ".png", 40 + i, 30 + i, SDL_PIXELFORMAT_RGBA32));
    }
    away_ = save("away.png", 200, 100, SDL_PIXELFORMAT_RGBA32);
  }

  engine::ScenePtr page() {
    auto layer = engine::Layer::create();
    for (size_t i = 0; i < names_.size(); ++i) {
      auto sprite = engine::Sprite::create(names_[i]);
      EXPECT_TRUE(sprite) << names_[i];
      if (!sprite) continue;
      sprite->setPosition(i == 0 ? 512 : 100 + 37.0f * i, i == 0 ? 384 : 200 + 23.0f * i);
      layer->addChild(sprite);
    }
    auto away = engine::Sprite::create(away_);
    away->setPosition(512, 768 + 400);
    layer->addChild(away);
    auto scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
  }

  // The frame's pixels.
  std::vector<Uint32> pixels() const {
    std::vector<Uint32> out;
    for (int y = 0; y < 768; ++y) {
      for (int x = 0; x < 1024; ++x) {
        const Rgb c = pixel(x, y);
        out.push_back(static_cast<Uint32>(c.r << 16 | c.g << 8 | c.b));
      }
    }
    return out;
  }

  // The page drawn alone, its pictures made by the decoder; each frame from a renderer of its
  // own, which holds none of them yet.
  std::vector<Uint32> pageWith(engine::ImageDecoder decoder) {
    engine::TextureCache::instance().removeAll();
    engine::TextureCache::instance().setDecoder(std::move(decoder));
    engine::Director::instance().runWithScene(page());
    draw();
    std::vector<Uint32> frame = pixels();
    engine::Director::instance().reset();
    forgetPictures();
    return frame;
  }

  // The renderer lets go of every picture: the next frame takes them in again.
  void forgetPictures() { frame().keepOnlyWhatWasDrawn(0); }

  std::vector<std::string> names_;
  std::string away_;
  int seed_ = 0;
};

int differences(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  int n = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
  return n + static_cast<int>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

TEST_F(DecodeAheadTest, AFrameDecodedAheadIsTheFrameDecodedAsItIsDrawn) {
  makePictures();
  const std::vector<Uint32> expected = pageWith(engine::sdl::sdlImageDecoder());
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    EXPECT_EQ(differences(pageWith(sizeOnly), expected), 0);
  }
}

TEST_F(DecodeAheadTest, PicturesAskedForButNotDrawnAreDrawnRightLater) {
  // A transition's frames ask for every picture of both pages, those off the screen as well,
  // which the drawing leaves out; the page is then drawn alone.
  makePictures();
  const std::vector<Uint32> expected = pageWith(engine::sdl::sdlImageDecoder());
  engine::TextureCache::instance().removeAll();
  engine::TextureCache::instance().setDecoder(sizeOnly);
  auto& director = engine::Director::instance();
  director.runWithScene(engine::Scene::create());
  auto next = page();
  director.replaceScene(engine::TransitionScene::create(engine::TransitionKind::TilesUp, 1, next));
  director.tick(0);
  director.tick(0.1f);
  draw();
  director.tick(1);
  director.tick(0.1f);
  ASSERT_FALSE(director.isInTransition());
  draw();
  EXPECT_EQ(differences(pixels(), expected), 0);
  // And once more, with the pictures not kept by the renderer.
  forgetPictures();
  draw();
  EXPECT_EQ(differences(pixels(), expected), 0);
}

TEST_F(DecodeAheadTest, APictureThatDoesNotDecodeIsLeftOutAndTheRestDrawn) {
  makePictures();
  const std::vector<Uint32> expected = pageWith(engine::sdl::sdlImageDecoder());
  // Damaged after its size was read: the header is whole, the pixels are not.
  const std::string damaged = names_.back();
  auto bytes = engine::files::readAll(damaged);
  ASSERT_TRUE(bytes);
  names_.pop_back();
  const std::vector<Uint32> without = pageWith(engine::sdl::sdlImageDecoder());
  names_.push_back(damaged);
  engine::TextureCache::instance().removeAll();
  engine::TextureCache::instance().setDecoder(sizeOnly);
  engine::Director::instance().runWithScene(page());
  ASSERT_TRUE(engine::files::writeAtomically((dir() / damaged).string(), bytes->substr(0, 60)));
  draw();
  EXPECT_EQ(differences(pixels(), without), 0);
  EXPECT_NE(differences(pixels(), expected), 0);
}

}  // namespace
}  // namespace sdl_test
