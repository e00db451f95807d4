// The application's hooks as the Java VM finds them: the start-up hook and the native functions
// of its Java side, looked up by their exported names in the running program (libnolu.so).
#pragma once

#include "tools/sim/app_hooks.h"

namespace sim {

// Without an exported start-up hook, the hook logs that it is missing.
AppHooks exportedHooks();

}  // namespace sim
