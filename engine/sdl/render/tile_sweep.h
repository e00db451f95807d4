// The tile-by-tile fades: each tile of the outgoing scene fades and shrinks away in its turn,
// the turn set by the tile's place along the sweep.
#pragma once

#include "engine/scene/transition.h"

namespace engine::sdl {

// How far the tile whose centre is at (x, y) (fractions of the screen, from the left and from
// the bottom) has gone at transition progress t: 0 whole, 1 gone. Kinds without tiles give t.
float tileProgress(TransitionKind kind, float x, float y, float t);

}  // namespace engine::sdl
