#include "engine/sdl/jpeg_reader.h"

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>

namespace engine::sdl {

namespace {

struct Errors {
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

// The reader's messages go nowhere: only pictures known to decode come here.
void failed(j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->back, 1); }
void quiet(j_common_ptr, int) {}

}  // namespace

bool readJpeg(std::string_view bytes, SDL_Surface* argb) {
  return argb && readJpegRows(bytes, argb, 0, argb->h);
}

bool readJpegRows(std::string_view bytes, SDL_Surface* argb, int top, int bottom) {
  if (!argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888 || bytes.empty() || top < 0 ||
      top >= bottom || bottom > argb->h) {
    return false;
  }
  jpeg_decompress_struct info{};
  Errors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = failed;
  errors.manager.emit_message = quiet;
  if (setjmp(errors.back)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // ARGB8888 words are B, G, R, A in memory on a little-endian machine; the alpha comes opaque.
  info.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&info);
  if (static_cast<int>(info.output_width) != argb->w ||
      static_cast<int>(info.output_height) != argb->h) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // The rows above are only entropy-decoded, far faster than read.
  if (top > 0) jpeg_skip_scanlines(&info, static_cast<JDIMENSION>(top));
  while (static_cast<int>(info.output_scanline) < bottom) {
    JSAMPROW row = static_cast<JSAMPROW>(argb->pixels) + info.output_scanline * argb->pitch;
    jpeg_read_scanlines(&info, &row, 1);
  }
  if (info.output_scanline == info.output_height) {
    jpeg_finish_decompress(&info);
  }
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace engine::sdl
