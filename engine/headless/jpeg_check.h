// A verdict on JPEG files: whether SDL_image's JPEG reader takes the file, and the size it gives,
// found by decoding it as that reader does (the same calls to libjpeg, the same input in the same
// pieces) without keeping the pixels. Unlike the reader itself (whose start-up bookkeeping is
// shared and unguarded), it is safe on any thread.
#pragma once

#include <string_view>

namespace engine::headless {

// True, with the size, only when the reader takes the file and the picture is at most 4096
// pixels a side (a size it surely makes a picture of). False says nothing: the reader may still
// take the file.
bool jpegDecodes(std::string_view bytes, int& width, int& height);

}  // namespace engine::headless
