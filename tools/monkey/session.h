// One launch of the application under the monkey: from the start-up sequence until the input
// budget is spent or the application ends (from its goodbye scene), checking the invariants
// after every frame and every input.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/monkey/mix.h"
#include "tools/monkey/replay_script.h"
#include "tools/monkey/visits.h"
#include "tools/sim/app_hooks.h"

namespace monkey {

struct SessionOptions {
  sim::AppHooks hooks;  // the application under test
  std::vector<std::string> assets;
  std::string dataDir;  // kept from one session to the next
  ReplayOptions app;
  uint64_t inputSeed = 1;  // the monkey's own random stream
  int64_t events = 0;      // budget of script commands
  Mix mix;
  std::vector<Visit> visits;  // where guided input goes from the main menu
  // Commands to run in place of random ones (a replay), or null.
  const std::vector<sim::Command>* commands = nullptr;
  std::string replayPath;         // where the commands are written as they run; empty for none
  std::string title;              // first comment of the replay script
  std::ostream* trace = nullptr;  // the trace as JSON Lines, when wanted
};

struct SessionResult {
  int64_t events = 0;  // commands run (the last one is the one that failed, if any)
  int64_t frames = 0;
  bool appEnded = false;
  std::optional<std::string> fault;
};

SessionResult runSession(const SessionOptions& options);

}  // namespace monkey
