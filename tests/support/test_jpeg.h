// JPEG files made for tests with libjpeg: any size, colour model, sampling and quality.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace test_support {

struct JpegShape {
  int width = 0, height = 0;
  int components = 3;  // 1 grey, 3 RGB, 4 CMYK
  bool progressive = false;
  // The first component's sampling; 0 leaves the library's default (2 x 2 for colour).
  int hSample = 0, vSample = 0;
  int quality = 75;  // the library's default
};

// sample(i, y): the i-th sample of row y (components interleaved).
std::string encodeJpeg(const JpegShape& shape,
                       const std::function<unsigned char(size_t i, int y)>& sample);

}  // namespace test_support
