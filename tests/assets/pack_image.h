#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A decoded picture of the pack as 8-bit RGBA, row by row from the top.
struct PackImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  static PackImage load(const std::string& relativePath);  // relative to the pack folder
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};
