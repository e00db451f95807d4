// Frames per second of the SDL backend drawing many moving, alpha-blended 32 x 32 sprites of one
// texture (blended by their own soft edges, as testsprite2 blends its sprites) with the software
// renderer at 640 x 480 on a window-like surface, turning or not. bench/sdl_vs_testsprite.sh runs
// this beside SDL's own testsprite2 on the same sprite counts.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/texture_cache.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"
#include "engine/sdl/image_decoder.h"
#include "engine/sdl/render/frame_renderer.h"

namespace {

constexpr int kWidth = 640, kHeight = 480, kSprite = 32;

// The sprite picture: with NOLU_BENCH_SPRITE_BMP set, that BMP with its top-left pixel's colour
// made transparent (as testsprite2 loads its icon), else a soft-edged disc.
std::string makeSpritePicture(const std::filesystem::path& dir) {
  SDL_Surface* s = nullptr;
  if (const char* bmp = std::getenv("NOLU_BENCH_SPRITE_BMP")) {
    SDL_Surface* loaded = SDL_LoadBMP(bmp);
    // Only a BMP with a palette gets the colour key: the first byte of its pixels is the top-left
    // pixel's palette index. The conversion to ARGB below turns the keyed colour into alpha 0.
    if (loaded && loaded->format->palette) {
      SDL_SetColorKey(loaded, SDL_TRUE, *static_cast<Uint8*>(loaded->pixels));
    }
    s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    // A BMP that fails to load leaves both pointers null; SDL ignores freeing null, and the disc
    // is drawn instead.
    SDL_FreeSurface(loaded);
  }
  if (!s) {
    s = SDL_CreateRGBSurfaceWithFormat(0, kSprite, kSprite, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < kSprite; ++y) {
      for (int x = 0; x < kSprite; ++x) {
        const float d = std::hypot(x + 0.5f - kSprite / 2.0f, y + 0.5f - kSprite / 2.0f);
        // Opaque up to 15 pixels from the centre, then fading to nothing at 16. Pixel (0, 16) has
        // its centre about 15.51 away, so its alpha is 0.49 * 255, cut to 125.
        const auto a = static_cast<Uint8>(std::clamp(16 - d, 0.0f, 1.0f) * 255);
        // The pitch is in bytes and a pixel takes 4, hence the division before indexing by Uint32.
        static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
            SDL_MapRGBA(s->format, 255, static_cast<Uint8>(x * 8), static_cast<Uint8>(y * 8), a);
      }
    }
  }
  const auto path = dir / "sprite.png";
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  return "sprite.png";
}

// A sprite with its change per drawn frame, not per second. The pointer does not own the sprite:
// the layer, held by the running scene, keeps it alive through the loop.
struct Mover {
  engine::Sprite* sprite;
  float vx, vy, spin;
};

void drawSprites(benchmark::State& state, bool turning) {
  const auto count = static_cast<int>(state.range(0));
  // The process id keeps two runs at the same time out of each other's folder, which is deleted at
  // the end.
  const auto dir =
      std::filesystem::temp_directory_path() / ("nolu-bench-sprites-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  engine::files::setSearchPaths({dir.string() + "/"});
  // Set before the first sprite is created, so that the picture is loaded through SDL's decoder.
  engine::TextureCache::instance().setDecoder(engine::sdl::sdlImageDecoder());
  const std::string picture = makeSpritePicture(dir);

  auto& director = engine::Director::instance();
  director.reset();
  auto view = std::make_shared<engine::View>("bench", engine::Size(kWidth, kHeight));
  view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::ShowAll);
  director.setView(view);
  auto layer = engine::Layer::create();
  // The fixed seed gives repeated runs of one build the same positions and speeds, so their
  // timings compare.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> unit(0, 1);
  std::vector<Mover> movers;
  for (int i = 0; i < count; ++i) {
    auto sprite = engine::Sprite::create(picture);
    sprite->setPosition(unit(rng) * kWidth, unit(rng) * kHeight);
    // Speeds lie between -2 and 2 units a frame, spin between -3 and 3 degrees a frame.
    movers.push_back({sprite.get(), unit(rng) * 4 - 2, unit(rng) * 4 - 2, unit(rng) * 6 - 3});
    layer->addChild(sprite);
  }
  auto scene = engine::Scene::create();
  scene->addChild(layer);
  director.runWithScene(scene);

  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner block destroys the frame renderer before the SDL renderer and the surface it was
    // given.
    engine::sdl::FrameRenderer frame(renderer, surface);
    for (auto _ : state) {
      for (Mover& m : movers) {
        engine::Vec2 p = m.sprite->position() + engine::Vec2(m.vx, m.vy);
        // The sprite is still placed past the edge and comes back on the next frame: from x = 639
        // at speed 2 it goes to 641, turns round, and is at 639 again.
        if (p.x < 0 || p.x > kWidth) m.vx = -m.vx;
        if (p.y < 0 || p.y > kHeight) m.vy = -m.vy;
        m.sprite->setPosition(p);
        if (turning) m.sprite->setRotation(m.sprite->rotation() + m.spin);
      }
      frame.drawFrame(*view);
      // SDL may hold drawing commands back in a batch. The flush carries them out inside the timed
      // iteration, so the frame rate includes the real pixel work.
      SDL_RenderFlush(renderer);
    }
  }
  // A rate counter is divided by the measured time, so 120 iterations in 2 s show as 60.
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  director.reset();
  engine::TextureCache::instance().removeAll();
  std::filesystem::remove_all(dir);
}

void BM_SpritesTurning(benchmark::State& state) { drawSprites(state, true); }
void BM_SpritesUpright(benchmark::State& state) { drawSprites(state, false); }

BENCHMARK(BM_SpritesTurning)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpritesUpright)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
