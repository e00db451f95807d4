// Building a scene of 20 sprites while their pictures are already in the texture cache: the
// cost a scene pays at every visit once its pictures have been decoded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/files.h"
#include "engine/io/texture_cache.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"

namespace {

constexpr int kSprites = 20;

// A PNG header is all the core's default decoder reads.
std::string pngHeader(int width, int height) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (int value : {width, height}) {
    for (int shift : {24, 16, 8, 0}) bytes.push_back(char((value >> shift) & 0xff));
  }
  bytes += std::string("\x08\x06\0\0\0", 5);
  return bytes;
}

void BM_BuildSceneOfTwentySprites(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "nolu-bench-scene";
  fs::create_directories(dir / "gfx");
  for (int i = 0; i < kSprites; ++i) {
    std::ofstream(dir / "gfx" / ("part" + std::to_string(i) + ".png"), std::ios::binary)
        << pngHeader(64 + i, 48 + i);
  }
  engine::files::setSearchPaths({dir.string()});
  auto& cache = engine::TextureCache::instance();
  for (int i = 0; i < kSprites; ++i) cache.addImage("gfx/part" + std::to_string(i) + ".png");

  for (auto _ : state) {
    auto scene = engine::Scene::create();
    auto layer = engine::Layer::create();
    for (int i = 0; i < kSprites; ++i) {
      auto sprite = engine::Sprite::create("gfx/part" + std::to_string(i) + ".png");
      sprite->setPosition(float(40 * i), float(30 * i));
      layer->addChild(sprite, i % 3);
    }
    scene->addChild(layer);
    benchmark::DoNotOptimize(scene);
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
  cache.removeAll();
  engine::files::setSearchPaths({});
  fs::remove_all(dir);
}
BENCHMARK(BM_BuildSceneOfTwentySprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
