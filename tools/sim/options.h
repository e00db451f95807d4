// nolu-sim's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace sim {

struct SimOptions {
  // Folders or zips, the first holding a file wins; default: the asset pack of the build.
  std::vector<std::string> assets;
  std::optional<std::string> dataDir;  // default: a new temporary folder, removed at exit
  engine::Size screen{1024, 768};
  int64_t epoch = 0;
  uint64_t seed = 1;
  std::string script = "-";
  std::string trace = "-";
  std::optional<double> maxTime;
  bool help = false;
  bool version = false;
  bool pretty = false;     // the trace indented for reading, not one line an event
  bool showNames = false;  // the tester's overlay on every screenshot
};

struct ParsedOptions {
  SimOptions options;
  std::string error;  // empty when the command line is good
};

// args excludes the program name. Options take their value as the next word or after '='.
ParsedOptions parseOptions(const std::vector<std::string>& args);
const char* usage();

}  // namespace sim
