/*
 * Checks two layers of picture loading: reading a size from PNG and JPEG headers, and a cache that
 * keeps one shared texture for a path. The inputs are mostly built byte by byte, integers going
 * into segments and frames and those into whole files, so they hold a header and no pixels. The
 * cache is a single instance for the process, so the fixture gives it a search path and a counting
 * decoder before each test and takes them away afterwards. That counter tells a cached answer from
 * a fresh decode, and captured log lines tell why a picture was turned down.
 */
#include "engine/io/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>

#include "engine/io/files.h"
#include "test_support.h"

namespace engine {
namespace {

using test::LogCapture;
using test::readFile;
using test::TempDir;
using test::writeFile;

// High byte first, as PNG and JPEG store their integers: 300 becomes 01 2C. Bits above the low 16
// are dropped, which be32 relies on when it splits a value in two.
std::string be16(unsigned v) { return {char(v >> 8), char(v & 0xFF)}; }
std::string be32(unsigned v) { return be16(v >> 16) + be16(v & 0xFFFF); }

// Width lands at bytes 16 to 19 and height at 20 to 23. The closing checksum is written as zero,
// not computed, so a reader that verified it would turn these headers down. The explicit string
// lengths keep the zero bytes that would otherwise end a literal.
std::string pngHeader(unsigned w, unsigned h) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(w) + be32(h) +
         std::string("\x08\x02\x00\x00\x00", 5) + be32(0);
}

// The length field counts its own two bytes but not the marker, so a body of 14 bytes is announced
// as 16. A body above 65533 bytes would wrap it.
std::string segment(unsigned char marker, const std::string& body) {
  return std::string{'\xFF', char(marker)} + be16(unsigned(body.size() + 2)) + body;
}

// JPEG stores the height before the width, the reverse of the parameters. For 640 x 480 the bytes
// begin 08 01 E0 02 80, followed by one component.
std::string frame(unsigned w, unsigned h) {
  return be16(h).insert(0, 1, '\x08') + be16(w) + std::string("\x01\x01\x11\x00", 4);
}

std::string jpeg(const std::string& segments) { return "\xFF\xD8" + segments; }

const std::string kApp0 = segment(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));

// The width and height are compared only in rows where ok is true; the zeros in the others are
// fillers.
struct SizeCase {
  const char* name;
  std::string bytes;
  bool ok;
  int width;
  int height;
};

TEST(ReadImageSizeTest, ReadsHeadersAndRejectsTruncatedOrForeignBytes) {
  const std::string png = pngHeader(300, 200);
  // The cuts fall inside a field: 20 bytes of the PNG keep the width and lose the height, and 6
  // bytes of the JPEG frame segment end after the first height byte. In the row with length 1, a
  // good frame follows the bad segment, and it must not be picked up.
  const std::vector<SizeCase> cases = {
      {"png", png, true, 300, 200},
      {"png cut in IHDR", png.substr(0, 20), false, 0, 0},
      {"png zero width", pngHeader(0, 5), false, 0, 0},
      {"png width beyond int", pngHeader(0x80000000u, 5), false, 0, 0},
      {"jpeg baseline", jpeg(kApp0 + segment(0xC0, frame(640, 480))), true, 640, 480},
      {"jpeg progressive", jpeg(kApp0 + segment(0xC2, frame(17, 9))), true, 17, 9},
      {"jpeg tables first",
       jpeg(kApp0 + segment(0xC4, std::string(30, '\0')) + segment(0xDB, std::string(65, '\0')) +
            segment(0xC1, frame(8, 1024))),
       true, 8, 1024},
      {"jpeg fill bytes", jpeg("\xFF\xFF" + segment(0xC0, frame(3, 4)).substr(1)), true, 3, 4},
      {"jpeg restart marker", jpeg("\xFF\xD0" + segment(0xC0, frame(5, 6))), true, 5, 6},
      {"jpeg cut in frame", jpeg(kApp0 + segment(0xC0, frame(640, 480)).substr(0, 6)), false, 0, 0},
      {"jpeg segment past the end", jpeg(kApp0.substr(0, 10)), false, 0, 0},
      {"jpeg length below two", jpeg("\xFF\xE0" + be16(1) + segment(0xC0, frame(3, 4))), false, 0,
       0},
      {"jpeg frame too short", jpeg(segment(0xC0, std::string("\x08\x00", 2))), false, 0, 0},
      {"jpeg scan before frame", jpeg(kApp0 + segment(0xDA, "x") + segment(0xC0, frame(3, 4))),
       false, 0, 0},
      {"jpeg end before frame", jpeg("\xFF\xD9"), false, 0, 0},
      {"jpeg height from a later line", jpeg(segment(0xC0, frame(3, 0))), false, 0, 0},
      {"jpeg no marker", jpeg(std::string("\x00\x01\x02\x03", 4)), false, 0, 0},
      {"jpeg ends in fill", jpeg("\xFF\xFF\xFF"), false, 0, 0},
      {"gif", std::string("GIF89a\x01\x00\x01\x00", 10), false, 0, 0},
      {"empty", "", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int w = 0, h = 0;
    EXPECT_EQ(readImageSize(c.bytes, w, h), c.ok);
    if (c.ok) {
      EXPECT_EQ(w, c.width);
      EXPECT_EQ(h, c.height);
    }
  }
}

// Files written by a real encoder, and every prefix of them: a prefix gives the right size or
// none, never a wrong one or a read past the end.
TEST(ReadImageSizeTest, ReadsEncodedFilesAndEveryPrefixOfThem) {
  TempDir dir;
  // The sides differ, so a reader that swapped width and height would be caught.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 90, 255));
  ASSERT_EQ(IMG_SavePNG(surface, dir.file("a.png").c_str()), 0);
  ASSERT_EQ(IMG_SaveJPG(surface, dir.file("a.jpg").c_str(), 90), 0);
  SDL_FreeSurface(surface);
  for (const char* name : {"a.png", "a.jpg"}) {
    SCOPED_TRACE(name);
    std::string bytes = readFile(dir.file(name));
    int w = 0, h = 0;
    ASSERT_TRUE(readImageSize(bytes, w, h));
    EXPECT_EQ(w, 37);
    EXPECT_EQ(h, 21);
    for (size_t n = 0; n < bytes.size(); ++n) {
      int pw = 0, ph = 0;
      // A string of its own, so the rest of the file does not lie behind the prefix.
      std::string prefix = bytes.substr(0, n);
      if (readImageSize(prefix, pw, ph)) {
        ASSERT_EQ(pw, 37) << n;
        ASSERT_EQ(ph, 21) << n;
      }
    }
  }
}

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.file("gfx"));
    // A bare header is enough here, as the decoder set below reads nothing but the size.
    writeFile(dir.file("gfx/Title.png"), pngHeader(1024, 768));
    writeFile(dir.file("gfx/Broken.png"), "not a picture");
    files::setSearchPaths({dir.path()});
    // Counts before it reads, so failed attempts are counted as well. It captures this fixture, so
    // it must not stay in the cache after the test; TearDown replaces it.
    cache.setDecoder([this](const std::string& bytes, Texture& out) {
      ++decodes;
      return readImageSize(bytes, out.width, out.height);
    });
  }
  void TearDown() override {
    cache.removeAll();
    cache.setDecoder(nullptr);
    files::setSearchPaths({});
  }
  TempDir dir;
  // The checks on size() count from zero because TearDown empties this shared instance.
  TextureCache& cache = TextureCache::instance();
  int decodes = 0;
};

TEST_F(TextureCacheTest, DecodesEachPathOnceAndSharesTheTexture) {
  TexturePtr first = cache.addImage("gfx/Title.png");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->path, "gfx/Title.png");
  EXPECT_EQ(first->fullPath, dir.path() + "/gfx/Title.png");
  EXPECT_EQ(first->width, 1024);
  EXPECT_EQ(first->height, 768);
  EXPECT_EQ(cache.addImage("gfx/Title.png"), first);
  EXPECT_EQ(cache.find("gfx/Title.png"), first);
  EXPECT_EQ(decodes, 1);
  EXPECT_EQ(cache.size(), 1u);

  cache.removeTexture("gfx/Title.png");
  EXPECT_EQ(cache.find("gfx/Title.png"), nullptr);
  EXPECT_EQ(first->width, 1024);  // holders keep their texture
  TexturePtr again = cache.addImage("gfx/Title.png");
  // The old texture is still held, so its address cannot have been reused: different pointers
  // prove a new texture.
  EXPECT_NE(again, first);
  EXPECT_EQ(decodes, 2);
  cache.removeAll();
  EXPECT_EQ(cache.size(), 0u);
}

TEST_F(TextureCacheTest, RemovingUnusedTexturesKeepsThoseStillHeld) {
  writeFile(dir.file("gfx/Other.png"), pngHeader(8, 8));
  TexturePtr held = cache.addImage("gfx/Title.png");
  // The returned pointer is dropped at once, leaving the cache as the only holder.
  cache.addImage("gfx/Other.png");
  cache.removeUnusedTextures();
  EXPECT_EQ(cache.find("gfx/Title.png"), held);
  EXPECT_EQ(cache.find("gfx/Other.png"), nullptr);
  // Let go of, it is decoded again on the next use.
  held.reset();
  cache.removeUnusedTextures();
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_NE(cache.addImage("gfx/Title.png"), nullptr);
  // Title, Other, then Title again after its removal.
  EXPECT_EQ(decodes, 3);
}

TEST_F(TextureCacheTest, MissingOrUndecodableFilesGiveNullAndOneLogLine) {
  for (const char* path : {"gfx/Missing.png", "gfx/Broken.png"}) {
    SCOPED_TRACE(path);
    LogCapture logs;
    EXPECT_EQ(cache.addImage(path), nullptr);
    EXPECT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.countContaining(path), 1u);
    // A failure leaves no entry behind.
    EXPECT_EQ(cache.find(path), nullptr);
  }
  EXPECT_EQ(cache.size(), 0u);
}

// A picture is decoded only when its header declares at most 4096 pixels a side; a small file
// declaring more would take gigabytes. The decoder is never called for it.
TEST_F(TextureCacheTest, PicturesDeclaringMoreThan4096PixelsASideAreNotDecoded) {
  struct Case {
    const char* file;
    std::string bytes;
    bool decoded;
  };
  // The cases sit on both sides of the limit, 4096 and 4097, by width in a PNG and by height in a
  // JPEG.
  const Case cases[] = {
      {"gfx/Widest.png", pngHeader(4096, 1), true},
      {"gfx/Tallest.jpg", jpeg(kApp0 + segment(0xC0, frame(1, 4096))), true},
      {"gfx/TooWide.png", pngHeader(4097, 1), false},
      {"gfx/TooTall.jpg", jpeg(kApp0 + segment(0xC0, frame(1, 4097))), false},
      {"gfx/Huge.png", pngHeader(20000, 20000), false},
  };
  for (const Case& c : cases) {
    writeFile(dir.file(c.file), c.bytes);
    decodes = 0;
    LogCapture logs;
    // A failed decode gives null too, so the decode count and the log text are what show a
    // refusal.
    EXPECT_EQ(cache.addImage(c.file) != nullptr, c.decoded) << c.file;
    EXPECT_EQ(decodes, c.decoded ? 1 : 0) << c.file;
    EXPECT_EQ(logs.countContaining("more than 4096 a side"), c.decoded ? 0u : 1u) << c.file;
  }
  EXPECT_EQ(pictureRefusal(pngHeader(20000, 20000)),
            "it declares 20000 x 20000 pixels, more than 4096 a side");
}

// Bytes beyond an int's reach would reach SDL as a negative length: the decoders refuse them.
// A sparse 2 GiB file, mapped, stands for them without taking the memory.
TEST(PictureRefusalTest, MoreBytesThanAnIntHoldsAreRefused) {
  TempDir dir;
  const std::string path = dir.file("huge.png");
  // A 4 x 4 header is far inside the pixel limit, which leaves the byte count as the sole ground
  // for refusal.
  writeFile(path, pngHeader(4, 4));
  // 2147483648 + 1, two more than the largest 32-bit int.
  const size_t size = (size_t{2} << 30) + 1;
  std::filesystem::resize_file(path, size);
  const int fd = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // The mapping stays valid after the descriptor is closed.
  void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  ASSERT_NE(mapped, MAP_FAILED);
  // A view, since a string would copy all 2 GiB; it must not be used once the file is unmapped.
  const std::string_view bytes(static_cast<const char*>(mapped), size);
  EXPECT_EQ(pictureRefusal(bytes), "2147483649 bytes, more than a decoder takes");
  EXPECT_EQ(pictureRefusal(bytes.substr(0, 1000)), "");
  ::munmap(mapped, size);
}

TEST_F(TextureCacheTest, TheDefaultDecoderReadsTheSizeOnly) {
  // Drops the fixture's counting decoder, so the cache falls back to its own.
  cache.setDecoder(nullptr);
  TexturePtr t = cache.addImage("gfx/Title.png");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width, 1024);
  EXPECT_EQ(t->handle, nullptr);
  EXPECT_EQ(cache.addImage("gfx/Broken.png"), nullptr);
}

}  // namespace
}  // namespace engine
