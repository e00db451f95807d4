/*
 * Compares the height the design would take at the window's full width with the window's own, and
 * cuts only the height.
 */
#include "engine/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

SDL_Rect letterbox(int width, int height, Size design) {
  if (width <= 0 || height <= 0 || design.width <= 0 || design.height <= 0) {
    return SDL_Rect{0, 0, width, height};
  }
  const double shaped = static_cast<double>(width) * design.height / design.width;
  if (shaped >= height) return SDL_Rect{0, 0, width, height};
  // 1000 x 2000 with a 4:3 design: 750 rows, starting at 625.
  const int h = std::max(1, static_cast<int>(std::lround(shaped)));
  return SDL_Rect{0, (height - h) / 2, width, h};
}

}  // namespace engine::sdl
