// A whole nolu-sim run: the command line, the data folder, launching the application on the
// headless host, the "start" event, the script and the trace. Returns the exit status.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "tools/sim/app_hooks.h"

namespace sim {

// args excludes the program name; in and out stand for "-" as script and trace.
int simMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err, const AppHooks& hooks);

}  // namespace sim
