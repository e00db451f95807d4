// Opaque pictures on the software renderer's canvas are copied as they are instead of blended
// from run-length-encoded pixels: the same pixels (alpha too, which a transition's snapshot
// carries on), in less time and memory.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "engine/io/texture.h"
#include "engine/sdl/render/texture_store.h"
#include "test_files.h"

namespace {

// The caller owns the surface and must free it. With opaque set, each pixel's alpha is forced to
// 255 and its colour stays random.
SDL_Surface* noise(int w, int h, std::mt19937& random, bool opaque) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int i = 0; i < w * h; ++i) px[i] = random() | (opaque ? 0xff000000u : 0u);
  return s;
}

TEST(OpaqueCopyTest, CopyingAnOpaquePictureGivesWhatBlendingItGave) {
  // A fixed seed gives the same pictures on every run, so a failure can be repeated.
  std::mt19937 random(11);
  const int w = 64, h = 48;
  SDL_Surface* picture = noise(w, h, random, true);
  SDL_Surface* blended = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_SetSurfaceBlendMode(blended, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceRLE(blended, 1);
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
  // The canvas has random alpha, so a difference in the alpha written shows too. Its copy gives
  // both blits the same start.
  SDL_Surface* canvasA = noise(w + 10, h + 10, random, false);
  SDL_Surface* canvasB = SDL_ConvertSurfaceFormat(canvasA, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Rect at{5, 7, w, h};
  ASSERT_EQ(SDL_BlitSurface(blended, nullptr, canvasA, &at), 0);
  // SDL writes the clipped rectangle back into the one it is given, so it is set afresh for the
  // second blit.
  at = {5, 7, w, h};
  ASSERT_EQ(SDL_BlitSurface(picture, nullptr, canvasB, &at), 0);
  // The whole canvas is compared, including the margin round the picture that neither blit may
  // touch.
  EXPECT_EQ(std::memcmp(canvasA->pixels, canvasB->pixels, canvasA->pitch * canvasA->h), 0);
  for (SDL_Surface* s : {picture, blended, canvasA, canvasB}) SDL_FreeSurface(s);
}

TEST(OpaqueCopyTest, TheStoreCopiesOnlyWhollyOpaquePictures) {
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
  ASSERT_TRUE(renderer);
  test_support::TempDir dir("opaque-copy");
  ASSERT_TRUE(test_support::writePicture(dir.path(), "opaque.png", 8, 8));
  ASSERT_TRUE(test_support::writeFile(
      dir.path(), "translucent.png",
      test_support::pngFile(test_support::PngParts(8, 8, 6, test_support::pngRows(8, 8, 4)))));
  {
    // Scoped so that the store is gone before the renderer it was built on is destroyed.
    engine::sdl::TextureStore store(renderer);
    for (auto [name, mode] : {std::pair{"opaque.png", SDL_BLENDMODE_NONE},
                              std::pair{"translucent.png", SDL_BLENDMODE_BLEND}}) {
      auto texture = std::make_shared<engine::Texture>();
      texture->path = name;
      texture->fullPath = dir.path() + name;
      texture->width = texture->height = 8;
      SDL_Surface* pixels = store.pixels(texture);
      ASSERT_TRUE(pixels) << name;
      // Starts as a mode that neither case expects, so a query that sets nothing cannot pass.
      SDL_BlendMode got = SDL_BLENDMODE_INVALID;
      SDL_GetSurfaceBlendMode(pixels, &got);
      EXPECT_EQ(got, mode) << name;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(canvas);
}

}  // namespace
