// Parsing of the commands that wait on, find and check the application's state: until-scene,
// until-node, tap-node, expect ... and names.
#pragma once

#include <optional>
#include <string_view>

#include "tools/sim/script.h"

namespace sim {

// None when `name` is not one of these commands. line is without its comment.
std::optional<ParsedLine> parseCheckCommand(std::string_view name, std::string_view line);

}  // namespace sim
