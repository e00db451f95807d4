// RGB PNG files from ARGB8888 frames, written fast: bands of rows are filtered and compressed on
// several threads at once (screenshots are taken in runs, most of a run's time went to them).
#pragma once

#include <string>

struct SDL_Surface;

namespace engine::sdl {

// False when the file cannot be written (the caller logs). The bytes depend only on the pixels,
// not on the number of cores.
bool writeRgbPng(const SDL_Surface* argb, const std::string& path);

}  // namespace engine::sdl
