// Blitting one page's pictures (every PNG of gfx/SceneRead01 in the build's pack, with alpha) into
// a 1024 x 768 canvas: SDL's run-length-encoded alpha blit, the first time (the encoding it makes
// of each picture on its first blit, which a screenshot pays for every picture it loads) and once
// encoded (a window drawing the same pictures frame after frame), against ours (picture_blit.h),
// which needs no encoding (and with the runs it finds for a picture blitted again).
// Items are the pictures' pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/sdl/render/picture_blit.h"

namespace {

struct Page {
  SDL_Surface* canvas = nullptr;
  std::vector<SDL_Surface*> pictures;
  int64_t pixels = 0;

  Page() {
    canvas = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(canvas, nullptr, 0xff336699u);
    const auto folder = std::filesystem::path(NOLU_DEFAULT_ASSET_DIR) / "gfx" / "SceneRead01";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      if (file.path().extension() != ".png") continue;
      SDL_Surface* loaded = IMG_Load(file.path().c_str());
      if (!loaded) continue;
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
      SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_BLEND);
      pictures.push_back(argb);
      pixels += static_cast<int64_t>(argb->w) * argb->h;
    }
  }
  ~Page() {
    for (SDL_Surface* s : pictures) SDL_FreeSurface(s);
    SDL_FreeSurface(canvas);
  }
  // Where picture i goes: spread over the canvas, some hanging over its edges.
  SDL_Rect place(size_t i, const SDL_Surface* s) const {
    return SDL_Rect{static_cast<int>(i * 97 % 900) - 50, static_cast<int>(i * 61 % 650) - 40, s->w,
                    s->h};
  }
};

Page& page() {
  static Page p;
  return p;
}

void BM_SdlFirstBlit(benchmark::State& state) {
  Page& p = page();
  std::vector<SDL_Surface*> fresh(p.pictures.size());
  for (auto _ : state) {
    state.PauseTiming();
    for (size_t i = 0; i < fresh.size(); ++i) {
      fresh[i] = SDL_ConvertSurfaceFormat(p.pictures[i], SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_SetSurfaceBlendMode(fresh[i], SDL_BLENDMODE_BLEND);
      SDL_SetSurfaceRLE(fresh[i], 1);
    }
    state.ResumeTiming();
    for (size_t i = 0; i < fresh.size(); ++i) {
      SDL_Rect to = p.place(i, fresh[i]);
      SDL_BlitSurface(fresh[i], nullptr, p.canvas, &to);
    }
    state.PauseTiming();
    for (SDL_Surface* s : fresh) SDL_FreeSurface(s);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * p.pixels);
}
BENCHMARK(BM_SdlFirstBlit)->Unit(benchmark::kMillisecond);

void BM_SdlEncodedBlit(benchmark::State& state) {
  Page& p = page();
  std::vector<SDL_Surface*> encoded;
  for (SDL_Surface* s : p.pictures) {
    encoded.push_back(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_SetSurfaceBlendMode(encoded.back(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(encoded.back(), 1);
  }
  for (auto _ : state) {
    for (size_t i = 0; i < encoded.size(); ++i) {
      SDL_Rect to = p.place(i, encoded[i]);
      SDL_BlitSurface(encoded[i], nullptr, p.canvas, &to);
    }
  }
  state.SetItemsProcessed(state.iterations() * p.pixels);
  for (SDL_Surface* s : encoded) SDL_FreeSurface(s);
}
BENCHMARK(BM_SdlEncodedBlit)->Unit(benchmark::kMillisecond);

void BM_OurBlit(benchmark::State& state) {
  Page& p = page();
  SDL_SetClipRect(p.canvas, nullptr);
  for (auto _ : state) {
    for (size_t i = 0; i < p.pictures.size(); ++i) {
      const SDL_Rect to = p.place(i, p.pictures[i]);
      engine::sdl::blitPicture(p.canvas, p.pictures[i], SDL_Rect{0, 0, to.w, to.h}, to.x, to.y);
    }
  }
  state.SetItemsProcessed(state.iterations() * p.pixels);
}
BENCHMARK(BM_OurBlit)->Unit(benchmark::kMillisecond);

// Ours with the pictures' runs, as the store keeps them for pictures blitted again.
void BM_OurBlitWithRuns(benchmark::State& state) {
  Page& p = page();
  SDL_SetClipRect(p.canvas, nullptr);
  std::vector<engine::sdl::PictureRuns> runs;
  for (SDL_Surface* s : p.pictures) runs.emplace_back(s);
  for (auto _ : state) {
    for (size_t i = 0; i < p.pictures.size(); ++i) {
      const SDL_Rect to = p.place(i, p.pictures[i]);
      engine::sdl::blitPicture(p.canvas, p.pictures[i], SDL_Rect{0, 0, to.w, to.h}, to.x, to.y,
                               &runs[i]);
    }
  }
  state.SetItemsProcessed(state.iterations() * p.pixels);
}
BENCHMARK(BM_OurBlitWithRuns)->Unit(benchmark::kMillisecond);

// Finding a page's runs, once per picture.
void BM_FindingRuns(benchmark::State& state) {
  Page& p = page();
  for (auto _ : state) {
    for (SDL_Surface* s : p.pictures) benchmark::DoNotOptimize(engine::sdl::PictureRuns(s));
  }
  state.SetItemsProcessed(state.iterations() * p.pixels);
}
BENCHMARK(BM_FindingRuns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
