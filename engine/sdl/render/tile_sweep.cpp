#include "engine/sdl/render/tile_sweep.h"

#include <algorithm>

namespace engine::sdl {

namespace {

// Share of the transition one tile takes to go; the rest is the spread of starts along the sweep.
constexpr float kTileShare = 0.3f;

}  // namespace

float tileProgress(TransitionKind kind, float x, float y, float t) {
  float place = 0;  // 0: first to go, 1: last
  switch (kind) {
    case TransitionKind::TilesBottomLeftToTopRight:
      place = (x + y) / 2;
      break;
    case TransitionKind::TilesTopRightToBottomLeft:
      place = 1 - (x + y) / 2;
      break;
    case TransitionKind::TilesUp:
      place = y;
      break;
    default:
      return t;
  }
  place = std::clamp(place, 0.0f, 1.0f);
  return std::clamp((t - place * (1 - kTileShare)) / kTileShare, 0.0f, 1.0f);
}

}  // namespace engine::sdl
