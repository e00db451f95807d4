// Plain PNG pictures (8 bits a channel, RGB or RGBA, not interlaced: what the book ships) read
// straight into ARGB8888 pixels, as SDL_image reads them and SDL converts them, without the
// picture in between: for pictures already known to decode, read on worker threads into surfaces
// made by the caller.
#pragma once

#include <SDL.h>

#include <string_view>

namespace engine::sdl {

// The picture's size when the bytes begin like a plain PNG; false for any other file.
bool plainPngSize(std::string_view bytes, int& width, int& height);

// Reads the picture into `argb` (ARGB8888, of the picture's size); false when the file is not a
// plain PNG of that size or does not decode (the pixels are undefined then).
bool readPlainPng(std::string_view bytes, SDL_Surface* argb);

}  // namespace engine::sdl
