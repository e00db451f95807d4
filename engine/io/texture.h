// A decoded picture as the engine knows it: its path, its size in pixels, and whatever the
// backend keeps to draw it.
#pragma once

#include <memory>
#include <string>

namespace engine {

struct Texture {
  std::string path;      // as requested, e.g. "gfx/Title.png"
  std::string fullPath;  // where it was found
  int width = 0;
  int height = 0;
  std::shared_ptr<void> handle;  // backend data (pixels, SDL texture...), may be null
};
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
