/*
 * Compresses a picture held only as a function: each row is filled by calling sample, then passed
 * to libjpeg, which writes to memory. The settings depend on their order, as the library's
 * defaults come first and the shape's own choices replace them.
 */
#include "test_jpeg.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace test_support {

std::string encodeJpeg(const JpegShape& shape,
                       const std::function<unsigned char(size_t i, int y)>& sample) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The standard handler ends the process on a fatal error, so a shape that libjpeg refuses stops
  // the whole test program.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(shape.width);
  info.image_height = static_cast<JDIMENSION>(shape.height);
  info.input_components = shape.components;
  info.in_color_space = shape.components == 1   ? JCS_GRAYSCALE
                        : shape.components == 3 ? JCS_RGB
                                                : JCS_CMYK;
  // Needs the input colour space set above, and would overwrite sampling factors set before it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, shape.quality, TRUE);
  if (shape.hSample > 0) info.comp_info[0].h_samp_factor = shape.hSample;
  if (shape.vSample > 0) info.comp_info[0].v_samp_factor = shape.vSample;
  if (shape.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  // Five RGB pixels make 15 samples; i = 7 is the green of pixel 2.
  std::vector<unsigned char> row(static_cast<size_t>(shape.width) * shape.components);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (size_t i = 0; i < row.size(); ++i) row[i] = sample(i, y);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(out), size);
  // jpeg_mem_dest allocated this buffer with malloc and leaves it to the caller, even after the
  // compressor is destroyed.
  std::free(out);
  return bytes;
}

}  // namespace test_support
