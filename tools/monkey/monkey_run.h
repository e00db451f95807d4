// A whole monkey run: launches of the application, one after another on the same data folder
// (each in a child process, so a launch starts from a fresh process as on a device and a crash
// or a sanitizer report is caught), until the event budget is spent or a fault is found.
#pragma once

#include <iosfwd>

#include "tools/monkey/monkey_options.h"
#include "tools/sim/app_hooks.h"

namespace monkey {

constexpr int kExitNoFault = 0;
constexpr int kExitFault = 1;
constexpr int kExitBadCommandLine = 2;

int runMonkey(const MonkeyOptions& options, const sim::AppHooks& app, std::ostream& out,
              std::ostream& err);

}  // namespace monkey
