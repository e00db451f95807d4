/*
 * Saves finished cairo surfaces to disk. PNG goes through cairo's own writer, while JPEG is
 * encoded row by row with libjpeg after each pixel is flattened, since JPEG has no alpha channel.
 * Both paths flush pending drawing before they touch the pixels.
 */
#include "image_io.h"

#include <jpeglib.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace assetgen {

void writePng(cairo_surface_t* surface, const std::filesystem::path& path) {
  cairo_surface_flush(surface);
  if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path.string());
}

// Reads each pixel as a native 32-bit word with alpha in the top byte, so the surface must be an
// ARGB32 image surface.
void writeJpeg(cairo_surface_t* surface, const std::filesystem::path& path, int quality) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* pixels = cairo_image_surface_get_data(surface);

  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!out) throw std::runtime_error("cannot write " + path.string());

  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out.get());
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  // Full-resolution colour keeps edits in one picture from bleeding into neighbouring blocks.
  for (int c = 0; c < info.num_components; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
  // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
  while (info.next_scanline < info.image_height) {
    const auto* src = reinterpret_cast<const uint32_t*>(pixels + info.next_scanline * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = src[x];
      // A premultiplied channel is at most its alpha, so adding 255 - a still fits a byte:
      // half-transparent red with a = 128 and red = 128 becomes 255, 127, 127.
      const unsigned a = p >> 24;
      // Premultiplied colour over white.
      row[x * 3 + 0] = static_cast<unsigned char>(((p >> 16) & 0xff) + 255 - a);
      row[x * 3 + 1] = static_cast<unsigned char>(((p >> 8) & 0xff) + 255 - a);
      row[x * 3 + 2] = static_cast<unsigned char>((p & 0xff) + 255 - a);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
}

}  // namespace assetgen
