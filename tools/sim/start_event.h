// The trace's "start" event: the screen, the design size, the resolution policy and the window
// size in design points, as the start-up sequence left them.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/geometry.h"

namespace sim {

nlohmann::json startEvent(engine::Size screen);

}  // namespace sim
