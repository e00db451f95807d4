// Picture decoding for the texture cache: PNG and JPEG bytes are decoded for real (SDL2_image), so
// a corrupt picture, or one in another format, is refused as on a device (the book's plain PNGs
// are checked as thoroughly without keeping their pixels); the size is kept, the pixels are not:
// a renderer that draws the picture reads it again.
#pragma once

#include <string>

#include "engine/io/texture.h"

namespace engine::headless {

bool decodeImage(const std::string& bytes, Texture& out);

}  // namespace engine::headless
