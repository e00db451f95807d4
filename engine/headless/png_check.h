// A quick verdict on the PNG files the book ships (8 bits a channel, RGB or RGBA, not interlaced,
// only the chunks the studio's tools write): whether the full decoder takes the file, found by
// unpacking its image data without keeping it. Anything else gets no verdict here, and is decoded
// for real.
#pragma once

#include <string_view>

namespace engine::headless {

// True only when the file is one of those plain PNGs and every check the full decoder makes on
// it passes: chunk order, lengths and checksums, the header's fields, the compressed stream (its
// header, its data and its checksum), exactly the image's bytes, and a valid filter on every row.
// False says nothing: the file may still decode.
bool plainPngDecodes(std::string_view bytes);

}  // namespace engine::headless
