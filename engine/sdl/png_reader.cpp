#include "engine/sdl/png_reader.h"

#include <png.h>

#include <cstdint>
#include <cstring>

#include "engine/io/big_endian.h"

namespace engine::sdl {

namespace {

struct Source {
  std::string_view bytes;
  size_t at = 0;
};

void readFrom(png_structp png, png_bytep out, size_t n) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  if (source->bytes.size() - source->at < n) png_error(png, "the file ends early");
  std::memcpy(out, source->bytes.data() + source->at, n);
  source->at += n;
}

// The reader's messages go nowhere: only pictures known to decode come here.
void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quietWarning(png_structp, png_const_charp) {}

}  // namespace

bool plainPngSize(std::string_view bytes, int& width, int& height) {
  // Signature, then the header chunk: length, "IHDR", width, height, depth, colour type,
  // compression, filter, interlace.
  if (bytes.size() < 33 || bytes.substr(0, 8) != "\x89PNG\r\n\x1a\n" ||
      bytes.substr(12, 4) != "IHDR") {
    return false;
  }
  const uint32_t w = be32(bytes, 16), h = be32(bytes, 20);
  const auto depth = uint8_t(bytes[24]), colour = uint8_t(bytes[25]),
             interlace = uint8_t(bytes[28]);
  if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16 || depth != 8 ||
      (colour != PNG_COLOR_TYPE_RGB && colour != PNG_COLOR_TYPE_RGBA) || interlace != 0) {
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool readPlainPng(std::string_view bytes, SDL_Surface* argb) {
  int width = 0, height = 0;
  if (!argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888 ||
      !plainPngSize(bytes, width, height) || width != argb->w || height != argb->h) {
    return false;
  }
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  Source source{bytes};
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &source, readFrom);
  png_read_info(png, info);
  // ARGB8888 words are B, G, R, A in memory on a little-endian machine; a picture without alpha
  // is opaque.
  png_set_bgr(png);
  if (png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB) {
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  }
  png_read_update_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_read_row(png, static_cast<png_bytep>(argb->pixels) + y * argb->pitch, nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace engine::sdl
