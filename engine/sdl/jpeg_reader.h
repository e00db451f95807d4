// JPEG pictures read straight into ARGB8888 pixels, as SDL_image reads them (RGB) and SDL converts
// them (opaque), without the picture in between: for pictures already known to decode, read on
// worker threads into surfaces made by the caller.
#pragma once

#include <SDL.h>

#include <string_view>

namespace engine::sdl {

// Reads the picture into `argb` (ARGB8888, of the picture's size); false when the bytes are not
// a JPEG of that size or do not decode (the pixels are undefined then).
bool readJpeg(std::string_view bytes, SDL_Surface* argb);
// Only rows top to bottom (excluded) of it, the same as a whole read gives them, the others left
// as they are: bands of one large picture read on several threads at once.
bool readJpegRows(std::string_view bytes, SDL_Surface* argb, int top, int bottom);

}  // namespace engine::sdl
