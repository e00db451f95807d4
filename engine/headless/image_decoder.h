// Picture decoding for the texture cache: PNG and JPEG bytes are decoded for real (SDL2_image), so
// a corrupt picture, or one in another format, is refused as on a device (the book's plain PNGs
// are checked as thoroughly without keeping their pixels); the size is kept, the pixels are not:
// a renderer that draws the picture reads it again.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/texture.h"

namespace engine::headless {

// What the quick check found in a picture file: a plain PNG the PNG reader takes, with its size,
// or nothing (the file is decoded for real). A pure function of the bytes, safe on any thread, so
// it may be found ahead of time for exactly those bytes.
struct QuickVerdict {
  bool plainPng = false;
  int width = 0, height = 0;
  bool operator==(const QuickVerdict&) const = default;
};
QuickVerdict quickVerdict(std::string_view bytes);

bool decodeImage(const std::string& bytes, Texture& out);
// The same with the quick verdict on these bytes already found.
bool decodeWithVerdict(const std::string& bytes, Texture& out, const QuickVerdict& verdict);

}  // namespace engine::headless
