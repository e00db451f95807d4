// Turns one drawn kind of input into the script commands that perform it: a tap is one command,
// a drag is a touch going down, a few moves with short waits between them, and the touch going up.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "tools/monkey/mix.h"
#include "tools/sim/script.h"

namespace monkey {

// What is on screen when the gesture starts.
struct Screen {
  std::vector<engine::Rect> targets;
  engine::Rect visible{0, 0, 1024, 768};
  // The last address a web view was asked to load; empty when none.
  std::string lastWebAddress;
};

std::vector<sim::Command> gesture(Kind kind, const Screen& screen, std::mt19937_64& rng);

}  // namespace monkey
