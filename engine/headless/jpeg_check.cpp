#include "engine/headless/jpeg_check.h"

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "engine/io/texture_cache.h"

namespace engine::headless {

namespace {

// The reader's pieces of input: it fills its buffer this much at a time.
constexpr size_t kPiece = 4096;

struct Source {
  jpeg_source_mgr manager;
  const unsigned char* next;
  size_t left;
  unsigned char buffer[kPiece];
};

void startSource(j_decompress_ptr) {}

// As the reader does: the next piece, or a made-up end marker once the bytes are used up.
boolean fillInput(j_decompress_ptr info) {
  auto* source = reinterpret_cast<Source*>(info->src);
  size_t n = std::min(source->left, kPiece);
  if (n == 0) {
    source->buffer[0] = 0xFF;
    source->buffer[1] = JPEG_EOI;
    n = 2;
  } else {
    std::memcpy(source->buffer, source->next, n);
    source->next += n;
    source->left -= n;
  }
  source->manager.next_input_byte = source->buffer;
  source->manager.bytes_in_buffer = n;
  return TRUE;
}

void skipInput(j_decompress_ptr info, long count) {
  jpeg_source_mgr& manager = *info->src;
  if (count <= 0) return;
  while (count > static_cast<long>(manager.bytes_in_buffer)) {
    count -= static_cast<long>(manager.bytes_in_buffer);
    fillInput(info);
  }
  manager.next_input_byte += count;
  manager.bytes_in_buffer -= static_cast<size_t>(count);
}

void endSource(j_decompress_ptr) {}

struct Errors {
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

void failed(j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->back, 1); }
void quiet(j_common_ptr) {}

// What the decoding works on, outside the function that sets the jump back: its values stay known
// after the jump.
struct Reading {
  jpeg_decompress_struct info{};
  Errors errors{};
  Source source{};
};

bool readWhole(Reading& r, int& width, int& height) {
  // A row of the largest picture taken, 4 bytes a pixel, written and not read.
  unsigned char row[kMaxPictureSide * 4];
  jpeg_decompress_struct& info = r.info;
  info.err = jpeg_std_error(&r.errors.manager);
  r.errors.manager.error_exit = failed;
  r.errors.manager.output_message = quiet;
  if (setjmp(r.errors.back)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_source_mgr& source = r.source.manager;
  source.init_source = startSource;
  source.fill_input_buffer = fillInput;
  source.skip_input_data = skipInput;
  source.resync_to_restart = jpeg_resync_to_restart;
  source.term_source = endSource;
  info.src = &source;
  jpeg_read_header(&info, TRUE);
  // Four components come out as CMYK, any other number as RGB, at full size.
  info.out_color_space = info.num_components == 4 ? JCS_CMYK : JCS_RGB;
  info.quantize_colors = FALSE;
  jpeg_calc_output_dimensions(&info);
  if (info.output_width > static_cast<JDIMENSION>(kMaxPictureSide) ||
      info.output_height > static_cast<JDIMENSION>(kMaxPictureSide)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_start_decompress(&info);
  JSAMPROW rows[1] = {row};
  while (info.output_scanline < info.output_height) jpeg_read_scanlines(&info, rows, 1);
  jpeg_finish_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

bool jpegDecodes(std::string_view bytes, int& width, int& height) {
  Reading reading;
  reading.source.next = reinterpret_cast<const unsigned char*>(bytes.data());
  reading.source.left = bytes.size();
  return readWhole(reading, width, height);
}

}  // namespace engine::headless
