#include "engine/sdl/web/page_fonts.h"

#include "engine/io/files.h"

namespace engine::sdl::web {

std::string pageFontFile() {
  static const std::string kPackaged = "fonts/Arial.ttf";
  static const std::string kSystem =
      "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
  // Checked each time: the search paths are set after start-up.
  if (files::exists(kPackaged) || !files::exists(kSystem)) return kPackaged;
  return kSystem;
}

}  // namespace engine::sdl::web
