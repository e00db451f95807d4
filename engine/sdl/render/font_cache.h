// Open TrueType fonts by file and pixel size, shared by text drawing and text measurement.
#pragma once

#include <SDL_ttf.h>

#include <string>

namespace engine::sdl::fonts {

// The font named as the application names it (through the search paths), or null with one log
// line per missing file.
TTF_Font* get(const std::string& fontFile, int pixelSize);
// Closes every font (before TTF_Quit).
void closeAll();

}  // namespace engine::sdl::fonts
