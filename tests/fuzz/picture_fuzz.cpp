// Picture decoding through the texture cache with the headless backend's decoder, on any bytes
// stored as a picture file: the cache refuses what it cannot decode, and what it takes has a
// size. The header reader that finds sizes without decoding is held to the same bytes, and the
// quick verdict on plain PNGs to the full decoder: what it takes, SDL_image decodes.
#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/headless/image_decoder.h"
#include "engine/headless/png_check.h"
#include "engine/io/files.h"
#include "engine/io/texture_cache.h"
#include "fuzz_check.h"

namespace {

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

  if (engine::headless::plainPngDecodes(bytes)) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    FUZZ_REQUIRE(surface != nullptr);
    SDL_FreeSurface(surface);
  }
  return 0;
}
