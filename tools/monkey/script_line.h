// A command of the simulator's script language written back as the line that parses to it, so
// that what the monkey did can be replayed by nolu-sim.
#pragma once

#include <string>

#include "tools/sim/script.h"

namespace monkey {

// Times and coordinates are written with enough digits to read back the same value; a text
// (URL, path) must hold no line break.
std::string scriptLine(const sim::Command& command);

}  // namespace monkey
