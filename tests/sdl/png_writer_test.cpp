// The screenshot PNG writer: what it writes reads back, pixel for pixel, through SDL_image (whose
// PNG reader checks every chunk's CRC and the stream's checksum), whatever the frame's size
// against the bands it is cut into.
#include "engine/sdl/png_writer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "test_files.h"

namespace {

class PngWriterTest : public ::testing::Test {
 protected:
  test_support::TempDir dir{"png-writer"};
};

TEST_F(PngWriterTest, WhatIsWrittenReadsBackPixelForPixel) {
  struct Case {
    const char* name;
    int w, h;
    bool noise;  // incompressible pixels: the most room the compressed rows can need
  };
  const Case cases[] = {
      {"one pixel", 1, 1, false},
      {"fewer rows than bands", 7, 3, true},
      {"rows not shared out evenly", 97, 61, true},
      {"a page of noise", 1024, 768, true},
      {"a flat page", 1024, 768, false},
  };
  std::mt19937 random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(frame);
    for (int y = 0; y < c.h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) + y * frame->pitch);
      for (int x = 0; x < c.w; ++x) row[x] = c.noise ? random() | 0xff000000u : 0xff336699u;
    }
    const std::string path = dir.path() + "shot.png";
    engine::sdl::PngWrite write;
    ASSERT_TRUE(write.start(frame, path));
    ASSERT_TRUE(write.finish());
    SDL_Surface* read = IMG_Load(path.c_str());
    ASSERT_TRUE(read) << IMG_GetError();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_TRUE(argb);
    ASSERT_EQ(argb->w, c.w);
    ASSERT_EQ(argb->h, c.h);
    int wrong = 0;
    for (int y = 0; y < c.h; ++y) {
      const auto* a =
          reinterpret_cast<const Uint32*>(static_cast<Uint8*>(frame->pixels) + y * frame->pitch);
      const auto* b =
          reinterpret_cast<const Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
      for (int x = 0; x < c.w; ++x) wrong += a[x] != b[x];
    }
    EXPECT_EQ(wrong, 0);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(read);
    SDL_FreeSurface(frame);
  }
}

// Files written one after another without waiting, the last one left to the writer's end: each
// reads back as its own frame.
TEST_F(PngWriterTest, FilesStartedInTurnAreEachWrittenWhole) {
  constexpr int kFiles = 4;
  std::vector<SDL_Surface*> frames;
  {
    engine::sdl::PngWrite write;
    for (int i = 0; i < kFiles; ++i) {
      frames.push_back(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888));
      ASSERT_TRUE(frames.back());
      SDL_FillRect(frames.back(), nullptr, 0xff000000u | (0x101010u * (i + 1)));
      ASSERT_TRUE(write.start(frames.back(), dir.path() + std::to_string(i) + ".png"));
    }
  }
  for (int i = 0; i < kFiles; ++i) {
    SCOPED_TRACE(i);
    SDL_Surface* read = IMG_Load((dir.path() + std::to_string(i) + ".png").c_str());
    ASSERT_TRUE(read) << IMG_GetError();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(static_cast<const Uint32*>(argb->pixels)[argb->w * argb->h / 2],
              0xff000000u | (0x101010u * (i + 1)));
    SDL_FreeSurface(argb);
    SDL_FreeSurface(read);
  }
  for (SDL_Surface* frame : frames) SDL_FreeSurface(frame);
}

// A file that opens but cannot be written (the disk is full) fails when it is waited for, and
// the writer goes on with the next one.
TEST_F(PngWriterTest, AWriteThatFailsIsReportedWhenWaitedFor) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 320, 200, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(frame);
  engine::sdl::PngWrite write;
  ASSERT_TRUE(write.start(frame, "/dev/full"));
  EXPECT_FALSE(write.finish());
  EXPECT_EQ(write.error(), ENOSPC);
  ASSERT_TRUE(write.start(frame, dir.path() + "after.png"));
  EXPECT_TRUE(write.finish());
  EXPECT_EQ(write.error(), 0);
  SDL_FreeSurface(frame);
}

// The file is opened while the frame is drawn, then written; a file opened for a frame never
// given is closed, and a frame given without a file is refused.
TEST_F(PngWriterTest, AFileOpenedAheadIsWrittenWithTheFrameGiven) {
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(frame);
  SDL_FillRect(frame, nullptr, 0xff204060u);
  engine::sdl::PngWrite write;
  EXPECT_FALSE(write.start(frame)) << "nothing opened";
  write.open(dir.path() + "never.png");
  EXPECT_TRUE(write.finish());
  write.open(dir.path() + "shot.png");
  ASSERT_TRUE(write.start(frame));
  ASSERT_TRUE(write.finish());
  SDL_Surface* read = IMG_Load((dir.path() + "shot.png").c_str());
  ASSERT_TRUE(read) << IMG_GetError();
  EXPECT_EQ(read->w, 30);
  EXPECT_EQ(read->h, 20);
  SDL_FreeSurface(read);
  write.open(dir.path() + "no-such-dir/shot.png");
  EXPECT_FALSE(write.start(frame));
  EXPECT_EQ(write.error(), ENOENT);
  SDL_FreeSurface(frame);
}

TEST_F(PngWriterTest, AFileThatCannotBeMadeIsReported) {
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(frame);
  engine::sdl::PngWrite write;
  EXPECT_FALSE(write.start(frame, dir.path() + "no-such-dir/shot.png"));
  EXPECT_EQ(write.error(), ENOENT);
  EXPECT_TRUE(write.finish());
  SDL_FreeSurface(frame);
}

}  // namespace
