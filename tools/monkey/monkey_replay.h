// Runs a replay script written by the monkey (or by hand, with the options header line) on the
// application, checking the monkey's invariants after every frame: the regression test of a
// fault that the monkey found.
#pragma once

#include <iosfwd>

#include "tools/monkey/monkey_options.h"
#include "tools/sim/app_hooks.h"

namespace monkey {

// kExitNoFault, kExitFault (the fault on err), or kExitBadCommandLine for a bad script.
int replayWithChecks(const MonkeyOptions& options, const sim::AppHooks& app, std::ostream& out,
                     std::ostream& err);

}  // namespace monkey
