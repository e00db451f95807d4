/*
 * Runs a whole session inside the test process, with string streams in place of the standard ones,
 * and turns its output back into events line by line.
 */
#include "sim_session.h"

#include <sstream>

#include "tools/sim/session.h"

namespace simtest {

SimRun runSim(const Folders& folders, const sim::AppHooks& hooks, const std::string& script,
              std::vector<std::string> args) {
  // Put in front, so that an option in the caller's args comes later than the same one here.
  args.insert(args.begin(), {"--assets", folders.assets(), "--data", folders.data()});
  std::istringstream in(script);
  std::ostringstream out, err;
  SimRun r;
  r.status = sim::simMain(args, in, out, err, hooks);
  r.err = err.str();
  r.out = out.str();
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    // With false as the last argument, broken text gives a discarded value instead of an
    // exception, and the check below catches it.
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_object()) {
      r.lines.clear();
      r.trace.clear();
      break;
    }
    r.lines.push_back(line);
    r.trace.push_back(std::move(event));
  }
  return r;
}

}  // namespace simtest
