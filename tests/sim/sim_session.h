// One whole nolu-sim run on the test application, as the session tests drive it: the exit
// status, the trace (as lines and as events) and what was written on standard error.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fixtures.h"
#include "tools/sim/app_hooks.h"

namespace simtest {

struct SimRun {
  int status = -1;
  std::vector<nlohmann::json> trace;
  std::vector<std::string> lines;
  std::string err;
  std::string out;  // standard output when the trace is not JSON Lines (--pretty, --version)
  std::vector<nlohmann::json> probes(const std::string& what) const {
    return simtest::probes(trace, what);
  }
  std::vector<nlohmann::json> eventsOf(const std::string& ev) const {
    return simtest::eventsOf(trace, ev);
  }
};

// Runs the script with the folders' assets and data, then args; the trace is read back when
// every line of standard output is a JSON object.
SimRun runSim(const Folders& folders, const sim::AppHooks& hooks, const std::string& script,
              std::vector<std::string> args = {});

}  // namespace simtest
