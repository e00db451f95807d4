// Damaged and foreign pictures through the headless backend's decoder, as the fuzzer found them:
// a PNG whose chunk runs past the end of the file (the PNG reader went on reading nothing for
// minutes), a text holding "<svg" (SDL_image's SVG loader leaked on it), other formats. Each is
// refused at once; whole PNG and JPEG pictures still decode.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <tuple>
#include <vector>

#include "engine/headless/image_decoder.h"
#include "engine/headless/jpeg_check.h"
#include "engine/headless/png_check.h"
#include "engine/io/texture_cache.h"
#include "test_files.h"
#include "test_jpeg.h"

namespace reliability_test {
namespace {

std::string pngBytes(int width, int height) {
  test_support::TempDir dir("nolu-pictures");
  EXPECT_TRUE(test_support::writePicture(dir.path(), "p.png", width, height));
  std::ifstream in(dir.path() + "p.png", std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string jpegBytes(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  std::string bytes;
  if (surface == nullptr) return bytes;
  std::vector<char> buffer(64 * 1024);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  if (IMG_SaveJPG_RW(surface, rw, 0, 90) == 0) {
    bytes.assign(buffer.data(), static_cast<size_t>(SDL_RWtell(rw)));
  }
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  return bytes;
}

// The offset of the first chunk of that type.
size_t chunkAt(const std::string& png, const std::string& type) {
  size_t at = 8;
  while (at + 12 <= png.size()) {
    if (png.compare(at + 4, 4, type) == 0) return at;
    uint32_t length = (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
                      (uint32_t(uint8_t(png[at + 2])) << 8) | uint8_t(png[at + 3]);
    at += 12 + length;
  }
  return std::string::npos;
}

TEST(PictureDecodingTest, WholePngAndJpegPicturesDecode) {
  for (const std::string& bytes : {pngBytes(7, 5), jpegBytes(7, 5)}) {
    ASSERT_FALSE(bytes.empty());
    engine::Texture texture;
    ASSERT_TRUE(engine::headless::decodeImage(bytes, texture));
    EXPECT_EQ(texture.width, 7);
    EXPECT_EQ(texture.height, 5);
  }
}

// A real picture just over the bound is refused before SDL_image decodes it.
TEST(PictureDecodingTest, PicturesOfMoreThan4096PixelsASideAreRefused) {
  for (auto [width, height, decodes] :
       {std::tuple{4096, 1, true}, std::tuple{4097, 1, false}, std::tuple{1, 4097, false}}) {
    engine::Texture texture;
    EXPECT_EQ(engine::headless::decodeImage(pngBytes(width, height), texture), decodes)
        << width << " x " << height;
  }
}

TEST(PictureDecodingTest, DamagedAndForeignPicturesAreRefused) {
  const std::string png = pngBytes(4, 3);
  const size_t end = chunkAt(png, "IEND");
  ASSERT_NE(end, std::string::npos);
  // The end chunk claims 1 GB of data that the file does not hold.
  std::string longChunk = png;
  longChunk[end] = 0x40;
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"a chunk running past the end", longChunk},
      {"no end chunk", png.substr(0, end)},
      {"cut inside the header", png.substr(0, 20)},
      {"an SVG text", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='3'></svg>"},
      {"a GIF", std::string("GIF89a\x04\x00\x03\x00\x00\x00\x00;", 13)},
      {"a bitmap", std::string("BM\x3a\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00", 14)},
      {"nothing", ""},
  };
  for (const Case& c : cases) {
    engine::Texture texture;
    EXPECT_FALSE(engine::headless::decodeImage(c.bytes, texture)) << c.what;
    EXPECT_FALSE(engine::pngChunksComplete(c.bytes)) << c.what;
  }
  EXPECT_TRUE(engine::pngChunksComplete(png));
}

bool sdlImageDecodes(const std::string& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = IMG_LoadPNG_RW(rw);
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  return surface != nullptr;
}

// The quick verdict on the book's plain PNGs stands for the full decoder's: it takes what the
// studio's tools write, in any cut, and leaves every other file to the full decoder, which takes
// some of them and refuses others. Whatever it takes, the full decoder takes too.
TEST(PictureDecodingTest, TheQuickVerdictOnPlainPngsAgreesWithTheFullDecoder) {
  using test_support::PngParts;
  const int w = 13, h = 11;
  const std::string rgba = test_support::pngRows(w, h, 4);
  std::string badFilter = rgba;
  badFilter[5 * (4 * static_cast<size_t>(w) + 1)] = 5;
  const PngParts plain(w, h, 6, rgba);
  std::string damaged = test_support::pngFile(plain);
  // The last byte of the stream's checksum, with the chunk's own checksum made right again.
  const size_t end = chunkAt(damaged, "IEND");
  const size_t data = chunkAt(damaged, "IDAT");
  damaged[end - 5] ^= 1;
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(damaged.data() + data + 4),
                          static_cast<uInt>(end - 4 - data - 4));
  for (int i = 0; i < 4; ++i) damaged[end - 4 + i] = static_cast<char>(crc >> (24 - 8 * i));
  struct Case {
    const char* what;
    std::string bytes;
    bool quick;
    bool decodes;
  };
  const Case cases[] = {
      {"RGBA, every filter", test_support::pngFile(PngParts(w, h, 6, rgba)), true, true},
      {"RGB", test_support::pngFile(PngParts(w, h, 2, test_support::pngRows(w, h, 3))), true, true},
      {"a background colour", test_support::pngFile(withChunk(plain, "bKGD", {0, 1, 0, 2, 0, 3})),
       true, true},
      {"the image data in chunks of a byte", test_support::pngFile(inPieces(plain, 1)), true, true},
      {"a row with no such filter", test_support::pngFile(PngParts(w, h, 6, badFilter)), false,
       false},
      {"a byte short", test_support::pngFile(PngParts(w, h, 6, rgba.substr(0, rgba.size() - 1))),
       false, false},
      {"a row too many", test_support::pngFile(PngParts(w, h - 1, 6, rgba)), false, true},
      {"a damaged checksum of the image data", damaged, false, false},
      {"a small window", test_support::pngFile(withWindow(plain, 10)), false, true},
      {"a text chunk", test_support::pngFile(withChunk(plain, "tEXt", {'a', 0, 'b'})), false, true},
      {"a background colour of 16-bit samples",
       test_support::pngFile(withChunk(plain, "bKGD", {1, 1, 0, 2, 0, 3})), false, true},
      {"interlaced", test_support::pngFile(interlaced(plain)), false, false},
      {"a header of the wrong colour type", test_support::pngFile(PngParts(w, h, 2, rgba)), false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(engine::headless::plainPngDecodes(c.bytes), c.quick);
    EXPECT_EQ(sdlImageDecodes(c.bytes), c.decodes);
    engine::Texture texture;
    EXPECT_EQ(engine::headless::decodeImage(c.bytes, texture), c.decodes);
    if (c.decodes) {
      EXPECT_EQ(texture.width, w);
    }
  }
}

// A JPEG of `components` samples a pixel (1 grey, 3 RGB, 4 CMYK), baseline or progressive.
std::string encodedJpeg(int width, int height, int components, bool progressive) {
  return test_support::encodeJpeg(
      {.width = width, .height = height, .components = components, .progressive = progressive},
      [](size_t i, int y) { return static_cast<unsigned char>(i * 7 + y * 13); });
}

// The JPEG reader's verdict and size, from SDL_image itself.
bool jpegReaderTakes(const std::string& bytes, int& width, int& height) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = IMG_LoadJPG_RW(rw);
  SDL_RWclose(rw);
  if (surface == nullptr) return false;
  width = surface->w;
  height = surface->h;
  SDL_FreeSurface(surface);
  return true;
}

// The JPEG verdict, which stands for the reader's, is the reader's on whole and damaged files
// alike (cut short, a byte changed in the header or the image data, a header that declares no
// rows, a large restart of markers): taken or refused, at the same size.
TEST(PictureDecodingTest, TheJpegVerdictIsTheJpegReaders) {
  const std::string rgb = encodedJpeg(37, 29, 3, false);
  const std::string large = encodedJpeg(600, 400, 3, false);
  const size_t sof = rgb.find("\xff\xc0");
  ASSERT_NE(sof, std::string::npos);
  std::string noRows = rgb;
  noRows[sof + 5] = 0, noRows[sof + 6] = 0;
  std::string badSampling = rgb;
  badSampling[sof + 11] = 0x55;
  std::string badTable = rgb;
  badTable[rgb.find("\xff\xc4") + 4] = 0x7f;
  std::string changedData = large;
  for (size_t at = large.size() / 2; at < large.size() / 2 + 40; ++at) changedData[at] ^= 0x5a;
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"RGB", rgb},
      {"grey", encodedJpeg(37, 29, 1, false)},
      {"CMYK", encodedJpeg(37, 29, 4, false)},
      {"progressive", encodedJpeg(37, 29, 3, true)},
      {"larger than a piece of input", large},
      {"saved by SDL_image", jpegBytes(7, 5)},
      {"cut in the image data", large.substr(0, large.size() / 2)},
      {"cut at a piece's end", large.substr(0, 4096)},
      {"cut in the header", rgb.substr(0, sof + 4)},
      {"the start marker alone", rgb.substr(0, 2)},
      {"a header of no rows", noRows},
      {"a header of odd sampling", badSampling},
      {"a damaged table", badTable},
      {"changed image data", changedData},
      {"bytes after the end", rgb + std::string(5000, '\x42')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int width = -1, height = -1, readerWidth = -2, readerHeight = -2;
    const bool quick = engine::headless::jpegDecodes(c.bytes, width, height);
    ASSERT_EQ(quick, jpegReaderTakes(c.bytes, readerWidth, readerHeight));
    if (quick) {
      EXPECT_EQ(width, readerWidth);
      EXPECT_EQ(height, readerHeight);
    }
    engine::Texture texture;
    EXPECT_EQ(engine::headless::decodeImage(c.bytes, texture), quick);
  }
}

}  // namespace
}  // namespace reliability_test
