// The readers that decode plain PNG and JPEG pictures straight into ARGB pixels for screenshots:
// pixel for pixel what SDL_image reads and SDL converts (the screenshots stay byte for byte the
// same), and a picture of another size or kind is refused; a JPEG read in bands of rows on
// several threads comes out as when read whole.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/sdl/jpeg_reader.h"
#include "engine/sdl/png_reader.h"
#include "test_files.h"
#include "test_jpeg.h"

namespace {

SDL_Surface* argbSurface(int w, int h) {
  return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
}

// The picture as the renderer got it before: SDL_image's surface converted to ARGB8888.
SDL_Surface* throughSdlImage(const std::string& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* read = IMG_Load_RW(rw, 1);
  if (!read) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(read);
  return argb;
}

int differentPixels(const SDL_Surface* a, const SDL_Surface* b) {
  int wrong = 0;
  for (int y = 0; y < a->h; ++y) {
    wrong += std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                         static_cast<const Uint8*>(b->pixels) + y * b->pitch, 4 * a->w) != 0;
  }
  return wrong;
}

std::string noiseJpeg(int w, int h) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  auto* px = static_cast<Uint8*>(surface->pixels);
  for (int i = 0; i < surface->pitch * h; ++i) px[i] = static_cast<Uint8>((i * 37) ^ (i >> 7));
  std::vector<char> buffer(1 << 20);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  std::string bytes;
  if (IMG_SaveJPG_RW(surface, rw, 0, 85) == 0) {
    bytes.assign(buffer.data(), static_cast<size_t>(SDL_RWtell(rw)));
  }
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  return bytes;
}

TEST(PictureReadersTest, ReadLikeSdlImageThenConverted) {
  const int w = 37, h = 23;
  struct Case {
    const char* what;
    std::string bytes;
    bool png;
  };
  const Case cases[] = {
      {"RGBA PNG, every filter",
       test_support::pngFile(test_support::PngParts(w, h, 6, test_support::pngRows(w, h, 4))),
       true},
      {"RGB PNG",
       test_support::pngFile(test_support::PngParts(w, h, 2, test_support::pngRows(w, h, 3))),
       true},
      {"JPEG", noiseJpeg(w, h), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_Surface* expected = throughSdlImage(c.bytes);
    ASSERT_TRUE(expected) << IMG_GetError();
    SDL_Surface* read = argbSurface(w, h);
    ASSERT_TRUE(c.png ? engine::sdl::readPlainPng(c.bytes, read)
                      : engine::sdl::readJpeg(c.bytes, read));
    EXPECT_EQ(differentPixels(read, expected), 0);
    // Another size, or the other kind of file, is refused.
    SDL_Surface* wrongSize = argbSurface(w + 1, h);
    EXPECT_FALSE(engine::sdl::readPlainPng(c.bytes, wrongSize));
    EXPECT_FALSE(engine::sdl::readJpeg(c.bytes, wrongSize));
    EXPECT_FALSE(c.png ? engine::sdl::readJpeg(c.bytes, read)
                       : engine::sdl::readPlainPng(c.bytes, read));
    SDL_FreeSurface(wrongSize);
    SDL_FreeSurface(read);
    SDL_FreeSurface(expected);
  }
}

// A JPEG of noise, its colours sampled h x v (1 x 1 for every pixel), or grey.
std::string sampledJpeg(int w, int h, int hSample, int vSample, bool grey) {
  return test_support::encodeJpeg(
      {.width = w,
       .height = h,
       .components = grey ? 1 : 3,
       .hSample = hSample,
       .vSample = vSample,
       .quality = 85},
      [](size_t i, int y) { return static_cast<unsigned char>((i * 37 + y * 11) ^ (i * y >> 5)); });
}

TEST(PictureReadersTest, JpegBandsReadAsTheWholePicture) {
  // Every kind of colour sampling (the smooth upsampling of 4:2:2 and 4:2:0 looks at the rows
  // next to a band), bands of whole blocks and not.
  struct Case {
    const char* what;
    int w, h, hSample, vSample;
    bool grey;
  };
  const Case cases[] = {
      {"4:4:4", 200, 157, 1, 1, false},          {"4:2:2", 200, 157, 2, 1, false},
      {"4:2:0, a page", 1024, 768, 2, 2, false}, {"4:2:0, odd", 99, 301, 2, 2, false},
      {"4:4:0", 64, 300, 1, 2, false},           {"grey", 131, 97, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = sampledJpeg(c.w, c.h, c.hSample, c.vSample, c.grey);
    SDL_Surface* whole = argbSurface(c.w, c.h);
    ASSERT_TRUE(engine::sdl::readJpeg(bytes, whole));
    for (int bands : {2, 3, 7}) {
      SCOPED_TRACE(bands);
      for (bool blocks : {true, false}) {
        SDL_Surface* banded = argbSurface(c.w, c.h);
        auto edge = [&](int i) {
          return i == bands ? c.h : blocks ? (c.h * i / bands) & ~15 : c.h * i / bands;
        };
        for (int i = 0; i < bands; ++i) {
          if (edge(i) < edge(i + 1)) {
            EXPECT_TRUE(engine::sdl::readJpegRows(bytes, banded, edge(i), edge(i + 1)));
          }
        }
        EXPECT_EQ(differentPixels(banded, whole), 0) << (blocks ? "whole blocks" : "any rows");
        SDL_FreeSurface(banded);
      }
    }
    // Rows outside the picture, or none, are refused.
    EXPECT_FALSE(engine::sdl::readJpegRows(bytes, whole, 0, c.h + 1));
    EXPECT_FALSE(engine::sdl::readJpegRows(bytes, whole, 5, 5));
    SDL_FreeSurface(whole);
  }
}

TEST(PictureReadersTest, OnlyPlainPngsAreTaken) {
  int w = 0, h = 0;
  const std::string rows = test_support::pngRows(4, 4, 4);
  EXPECT_TRUE(engine::sdl::plainPngSize(
      test_support::pngFile(test_support::PngParts(4, 3, 6, rows)), w, h));
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 3);
  EXPECT_FALSE(engine::sdl::plainPngSize(
      test_support::pngFile(test_support::interlaced(test_support::PngParts(4, 4, 6, rows))), w,
      h));
  EXPECT_FALSE(engine::sdl::plainPngSize("\x89PNG\r\n\x1a\n", w, h));
}

}  // namespace
