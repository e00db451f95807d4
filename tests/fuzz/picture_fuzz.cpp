// Picture decoding through the texture cache with the headless backend's decoder, on any bytes
// stored as a picture file: the cache refuses what it cannot decode, and what it takes has a
// size. The header reader that finds sizes without decoding is held to the same bytes, the quick
// verdict on plain PNGs to the full decoder (what it takes, SDL_image decodes), and the JPEG
// verdict to the JPEG reader (the same verdict, the same size).
#include <SDL.h>
#include <SDL_image.h>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "engine/headless/image_decoder.h"
#include "engine/headless/jpeg_check.h"
#include "engine/headless/png_check.h"
#include "engine/io/files.h"
#include "engine/io/texture_cache.h"
#include "fuzz_check.h"

namespace {

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

// The size the JPEG's frame header declares, as libjpeg reads it; false when it reads none.
bool declaredJpegSize(const std::string& bytes, JDIMENSION& width, JDIMENSION& height) {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = [](j_common_ptr i) {
    std::longjmp(reinterpret_cast<JpegErrors*>(i->err)->back, 1);
  };
  errors.manager.emit_message = [](j_common_ptr, int) {};
  if (setjmp(errors.back)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  width = info.image_width;
  height = info.image_height;
  jpeg_destroy_decompress(&info);
  return true;
}

const std::string& folder() {
  static const std::string dir = [] {
    std::string d = fuzz::scratchFolder("pictures");
    std::filesystem::create_directories(d + "gfx");
    engine::files::setSearchPaths({d});
    engine::TextureCache::instance().setDecoder(engine::headless::decodeImage);
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietLog();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  FUZZ_REQUIRE(fuzz::writeInput(folder() + "gfx/picture.png", bytes));
  engine::TextureCache& cache = engine::TextureCache::instance();
  if (engine::TexturePtr texture = cache.addImage("gfx/picture.png")) {
    FUZZ_REQUIRE(texture->width > 0 && texture->height > 0);
    FUZZ_REQUIRE(cache.find("gfx/picture.png") == texture);
  }
  cache.removeTexture("gfx/picture.png");
  FUZZ_REQUIRE(cache.find("gfx/picture.png") == nullptr);

  int width = 0, height = 0;
  if (engine::readImageSize(bytes, width, height)) FUZZ_REQUIRE(width >= 0 && height >= 0);

  // The JPEG verdict is the JPEG reader's, wherever it gives one (pictures of at most 4096 pixels
  // a side, which the reader is not asked for beyond).
  JDIMENSION declaredWidth = 0, declaredHeight = 0;
  if (bytes.starts_with("\xff\xd8") && engine::pictureRefusal(bytes).empty() &&
      declaredJpegSize(bytes, declaredWidth, declaredHeight) &&
      declaredWidth <= static_cast<JDIMENSION>(engine::kMaxPictureSide) &&
      declaredHeight <= static_cast<JDIMENSION>(engine::kMaxPictureSide)) {
    int quickWidth = 0, quickHeight = 0;
    const bool quick = engine::headless::jpegDecodes(bytes, quickWidth, quickHeight);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (quick) {
      FUZZ_REQUIRE(surface != nullptr && surface->w == quickWidth && surface->h == quickHeight);
    } else {
      FUZZ_REQUIRE(surface == nullptr || surface->w > engine::kMaxPictureSide ||
                   surface->h > engine::kMaxPictureSide);
    }
    SDL_FreeSurface(surface);
  }
  if (engine::headless::plainPngDecodes(bytes)) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    FUZZ_REQUIRE(surface != nullptr);
    SDL_FreeSurface(surface);
  }
  return 0;
}
