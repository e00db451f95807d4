// Our blit of upright pictures into the software canvas gives, byte for byte, what SDL's own blit
// gave: its run-length-encoded alpha blit for pictures with alpha, its copy for opaque ones.
#include "engine/sdl/render/picture_blit.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/io/texture.h"
#include "engine/sdl/render/texture_store.h"
#include "test_files.h"

namespace {

using engine::sdl::blitPicture;
using engine::sdl::canBlitPicture;

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

Surface make(int w, int h, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
}

Surface copyOf(SDL_Surface* s) {
  return Surface(SDL_ConvertSurfaceFormat(s, s->format->format, 0));
}

Uint32& at(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// Alpha mostly clear or opaque in runs, as a drawn figure has, the rest anything.
Surface figure(int w, int h, std::mt19937& random) {
  Surface s = make(w, h);
  Uint32 alpha = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (random() % 5 == 0) {
        const Uint32 kinds[] = {0, 255, static_cast<Uint32>(random() % 256)};
        alpha = kinds[random() % 3];
      }
      at(s.get(), x, y) = (alpha << 24) | (random() & 0xffffff);
    }
  }
  return s;
}

Surface noise(int w, int h, std::mt19937& random, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
  Surface s = make(w, h, format);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) at(s.get(), x, y) = static_cast<Uint32>(random());
  }
  return s;
}

// Where two canvases first differ (none: success).
::testing::AssertionResult same(SDL_Surface* theirs, SDL_Surface* ours, SDL_Surface* canvas) {
  if (std::memcmp(theirs->pixels, ours->pixels, static_cast<size_t>(canvas->pitch) * canvas->h) ==
      0) {
    return ::testing::AssertionSuccess();
  }
  for (int row = 0; row < canvas->h; ++row) {
    for (int col = 0; col < canvas->w; ++col) {
      const Uint32 want = at(theirs, col, row), got = at(ours, col, row);
      if (want != got) {
        char pixels[64];
        std::snprintf(pixels, sizeof pixels, "SDL %08x, ours %08x, canvas was %08x", want, got,
                      at(canvas, col, row));
        return ::testing::AssertionFailure() << "at (" << col << ", " << row << ") " << pixels;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Draws the picture onto copies of the canvas, by SDL's blit as the store used to set it up and
// by ours (from the pixels alone, and with the picture's runs if blended), and tells where they
// differ.
::testing::AssertionResult drawsAsSdl(SDL_Surface* picture, SDL_BlendMode mode, SDL_Surface* canvas,
                                      const SDL_Rect& from, int x, int y,
                                      const SDL_Rect* clip = nullptr) {
  Surface theirs = copyOf(canvas);
  Surface source = copyOf(picture);
  SDL_SetSurfaceBlendMode(source.get(), mode);
  SDL_SetSurfaceRLE(source.get(), mode == SDL_BLENDMODE_BLEND);
  SDL_SetClipRect(theirs.get(), clip);
  SDL_Rect to{x, y, from.w, from.h}, part = from;
  if (SDL_BlitSurface(source.get(), &part, theirs.get(), &to) != 0) {
    return ::testing::AssertionFailure() << "SDL: " << SDL_GetError();
  }
  Surface mine = copyOf(picture);
  SDL_SetSurfaceBlendMode(mine.get(), mode);
  // Runs are made for blended pictures only.
  const engine::sdl::PictureRuns runs(mine.get());
  const engine::sdl::PictureRuns* blended = mode == SDL_BLENDMODE_BLEND ? &runs : nullptr;
  for (const engine::sdl::PictureRuns* with : {blended, static_cast<decltype(blended)>(nullptr)}) {
    Surface ours = copyOf(canvas);
    SDL_SetClipRect(ours.get(), clip);
    if (!canBlitPicture(ours.get(), mine.get(), with)) {
      return ::testing::AssertionFailure() << "refused";
    }
    blitPicture(ours.get(), mine.get(), from, x, y, with);
    if (auto result = same(theirs.get(), ours.get(), canvas); !result) {
      return result << (with ? " (with runs)" : "");
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(PictureBlitTest, EveryAlphaOverEveryPairOfChannelsBlendsAsSdl) {
  // Per alpha, a picture and a canvas that meet every (source, canvas) pair of values in each of
  // red, green and blue, over canvas alphas of every value.
  Surface picture = make(256, 256), canvas = make(256, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const auto u = static_cast<Uint32>(x), v = static_cast<Uint32>(y);
      at(canvas.get(), x, y) = ((u * 7 + v) & 255) << 24 | v << 16 | u << 8 | (255 - u);
    }
  }
  for (Uint32 alpha = 0; alpha < 256; ++alpha) {
    for (int y = 0; y < 256; ++y) {
      for (int x = 0; x < 256; ++x) {
        const auto u = static_cast<Uint32>(x), v = static_cast<Uint32>(y);
        at(picture.get(), x, y) = alpha << 24 | u << 16 | v << 8 | (u ^ v);
      }
    }
    ASSERT_TRUE(
        drawsAsSdl(picture.get(), SDL_BLENDMODE_BLEND, canvas.get(), {0, 0, 256, 256}, 0, 0))
        << "alpha " << alpha;
  }
}

TEST(PictureBlitTest, RandomPicturesBlendAndCopyAsSdl) {
  std::mt19937 random(7);
  Surface canvas = noise(700, 500, random);
  Surface blended = figure(700, 500, random), scattered = noise(700, 500, random);
  EXPECT_TRUE(drawsAsSdl(blended.get(), SDL_BLENDMODE_BLEND, canvas.get(), {0, 0, 700, 500}, 0, 0));
  EXPECT_TRUE(
      drawsAsSdl(scattered.get(), SDL_BLENDMODE_BLEND, canvas.get(), {0, 0, 700, 500}, 0, 0));
  EXPECT_TRUE(drawsAsSdl(blended.get(), SDL_BLENDMODE_NONE, canvas.get(), {0, 0, 700, 500}, 0, 0));
  // A canvas without alpha of its own (a desktop window's) takes blended pictures too.
  Surface window = noise(300, 200, random, SDL_PIXELFORMAT_RGB888);
  EXPECT_TRUE(drawsAsSdl(blended.get(), SDL_BLENDMODE_BLEND, window.get(), {5, 3, 290, 190}, 7, 4));
}

TEST(PictureBlitTest, PartsOffsetsAndClipsAsSdl) {
  std::mt19937 random(3);
  Surface picture = figure(37, 29, random);
  Surface canvas = noise(64, 48, random);
  const SDL_Rect inner{9, 5, 40, 30};
  struct Case {
    const char* what;
    SDL_Rect from;
    int x, y;
    const SDL_Rect* clip;
  } cases[] = {
      {"whole, inside", {0, 0, 37, 29}, 3, 2, nullptr},
      {"whole, past the left and top", {0, 0, 37, 29}, -11, -7, nullptr},
      {"whole, past the right and bottom", {0, 0, 37, 29}, 50, 40, nullptr},
      {"a part at odd places", {5, 3, 21, 17}, 31, 1, nullptr},
      {"a part reaching past the picture", {20, 15, 30, 30}, 2, 2, nullptr},
      {"a part starting before the picture", {-6, -4, 20, 20}, 10, 10, nullptr},
      {"clipped on every side", {0, 0, 37, 29}, 5, 3, &inner},
      {"clipped and offset", {3, 1, 33, 27}, 20, 15, &inner},
      {"wholly outside the clip", {0, 0, 37, 29}, 50, 40, &inner},
      {"wholly outside the canvas", {0, 0, 37, 29}, -40, 10, nullptr},
      {"empty part", {4, 4, 0, 9}, 1, 1, nullptr},
      {"one pixel", {36, 28, 1, 1}, 63, 47, nullptr},
  };
  for (const Case& c : cases) {
    for (SDL_BlendMode mode : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE}) {
      EXPECT_TRUE(drawsAsSdl(picture.get(), mode, canvas.get(), c.from, c.x, c.y, c.clip))
          << c.what << (mode == SDL_BLENDMODE_NONE ? ", copied" : ", blended");
    }
  }
}

TEST(PictureBlitTest, ThePacksPicturesBlendAsSdl) {
  const std::filesystem::path folder =
      std::filesystem::path(NOLU_DEFAULT_ASSET_DIR) / "gfx" / "SceneRead01";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  std::mt19937 random(5);
  Surface canvas = noise(1024, 768, random);
  const SDL_Rect clip{0, 0, 1000, 750};
  int tried = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".png") continue;
    Surface loaded(IMG_Load(file.path().c_str()));
    ASSERT_TRUE(loaded) << file.path() << ": " << IMG_GetError();
    Surface picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const int w = picture->w, h = picture->h;
    // Whole at an odd place, and a part of it hanging over the clip's corner.
    EXPECT_TRUE(drawsAsSdl(picture.get(), SDL_BLENDMODE_BLEND, canvas.get(), {0, 0, w, h}, 13, 7))
        << file.path();
    EXPECT_TRUE(drawsAsSdl(picture.get(), SDL_BLENDMODE_BLEND, canvas.get(),
                           {w / 3, h / 5, w - w / 3, h - h / 5}, 1000 - w / 2, 750 - h / 2, &clip))
        << file.path();
    ++tried;
  }
  EXPECT_GT(tried, 0);
}

TEST(PictureBlitTest, OnlyWhatItDrawsAsSdlIsTakenOn) {
  std::mt19937 random(1);
  Surface canvas = make(8, 8), window = make(8, 8, SDL_PIXELFORMAT_RGB888);
  Surface other = make(8, 8, SDL_PIXELFORMAT_ABGR8888);
  Surface picture = figure(4, 4, random);
  SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
  EXPECT_TRUE(canBlitPicture(canvas.get(), picture.get()));
  EXPECT_TRUE(canBlitPicture(window.get(), picture.get()));
  EXPECT_FALSE(canBlitPicture(other.get(), picture.get()));
  SDL_SetSurfaceAlphaMod(picture.get(), 128);
  EXPECT_FALSE(canBlitPicture(canvas.get(), picture.get())) << "faded";
  SDL_SetSurfaceAlphaMod(picture.get(), 255);
  SDL_SetSurfaceColorMod(picture.get(), 255, 0, 255);
  EXPECT_FALSE(canBlitPicture(canvas.get(), picture.get())) << "tinted";
  SDL_SetSurfaceColorMod(picture.get(), 255, 255, 255);
  SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_ADD);
  EXPECT_FALSE(canBlitPicture(canvas.get(), picture.get())) << "added";
  // A copy onto a canvas without alpha changes the pixels' top byte: SDL's to do.
  SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
  EXPECT_TRUE(canBlitPicture(canvas.get(), picture.get()));
  EXPECT_FALSE(canBlitPicture(window.get(), picture.get()));
  // Once SDL has encoded it, its pixels are SDL's.
  SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceRLE(picture.get(), 1);
  ASSERT_EQ(SDL_BlitSurface(picture.get(), nullptr, canvas.get(), nullptr), 0);
  EXPECT_FALSE(canBlitPicture(canvas.get(), picture.get()));
}

// A picture SDL had blitted kept its clear pixels black from then on, and the texture made of it
// for a scaled drawing (which a smooth filter shows at its edges) had them so.
TEST(PictureBlitTest, AStoredPictureBlittedBeforeItsTextureIsMadeHasItsClearPixelsBlack) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_TRUE(renderer);
  std::mt19937 random(9);
  Surface original = figure(16, 16, random);
  // SDL's way: encoded by its first blit, then read back.
  Surface sdl = copyOf(original.get());
  SDL_SetSurfaceBlendMode(sdl.get(), SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceRLE(sdl.get(), 1);
  ASSERT_EQ(SDL_BlitSurface(sdl.get(), nullptr, target, nullptr), 0);
  ASSERT_EQ(SDL_LockSurface(sdl.get()), 0);
  test_support::TempDir dir("picture-blit");
  const std::string file = dir.path() + "figure.png";
  ASSERT_EQ(IMG_SavePNG(original.get(), file.c_str()), 0) << IMG_GetError();
  {
    engine::sdl::TextureStore store(renderer);
    for (bool blitFirst : {false, true}) {
      auto texture = std::make_shared<engine::Texture>();
      texture->path = "figure.png";
      texture->fullPath = file;
      texture->width = texture->height = 16;
      SDL_Surface* pixels = blitFirst ? store.pixels(texture) : store.plain(texture);
      ASSERT_TRUE(pixels);
      ASSERT_TRUE(store.get(texture));
      const SDL_Surface* want = blitFirst ? sdl.get() : original.get();
      EXPECT_EQ(std::memcmp(pixels->pixels, want->pixels, 16 * 16 * 4), 0) << blitFirst;
    }
  }
  SDL_UnlockSurface(sdl.get());
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace

TEST(PictureBlitTest, APictureIsWhollyOpaqueOnlyWithoutASingleOtherPixel) {
  struct Case {
    int w, h;
    int x, y;  // the one pixel that is not opaque (x < 0: none)
    Uint32 alpha;
    bool opaque;
  } cases[] = {
      {21, 5, -1, 0, 0, true},  {21, 5, 0, 0, 0, false},    {21, 5, 7, 2, 254, false},
      {21, 5, 16, 4, 1, false}, {21, 5, 20, 4, 128, false}, {8, 3, 3, 1, 0, false},
      {3, 2, 2, 1, 200, false}, {1, 1, -1, 0, 0, true},     {64, 64, 63, 63, 0, false},
  };
  for (const Case& c : cases) {
    Surface picture = make(c.w, c.h);
    SDL_FillRect(picture.get(), nullptr, 0xff123456u);
    if (c.x >= 0) at(picture.get(), c.x, c.y) = c.alpha << 24 | 0x123456u;
    EXPECT_EQ(engine::sdl::whollyOpaque(picture.get()), c.opaque)
        << c.w << "x" << c.h << " at (" << c.x << ", " << c.y << ")";
  }
}
