// The font the desktop web view writes pages with: the asset pack's, else a system font.
#pragma once

#include <string>

namespace engine::sdl::web {

// A name for the engine's font lookup (through the search paths, or an absolute path).
std::string pageFontFile();

}  // namespace engine::sdl::web
