// nolu-monkey's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "tools/monkey/mix.h"
#include "tools/monkey/visits.h"

namespace monkey {

struct MonkeyOptions {
  int64_t events = 10000;
  uint64_t seed = 1;
  // Folders or zips, the first holding a file wins; default: the asset pack of the build.
  std::vector<std::string> assets;
  std::optional<std::string> dataDir;  // default: a new temporary folder, removed at exit
  std::string outDir = ".";            // where replay scripts go
  std::optional<engine::Size> screen;  // default: a device screen drawn for each launch
  Mix mix;
  std::vector<Visit> visits;  // places guided input goes to from the main menu
  std::optional<std::string> trace;
  std::optional<std::string> replay;  // a script to run, with the checks, in place of random input
  bool keep = false;                  // keep the replay scripts of a run without faults
  bool help = false;
  bool helpMix = false;  // list the input kinds and their weights
};

struct ParsedMonkeyOptions {
  MonkeyOptions options;
  std::string error;  // empty when the command line is good
};

// args excludes the program name. Options take their value as the next word or after '='.
ParsedMonkeyOptions parseMonkeyOptions(const std::vector<std::string>& args);
const char* monkeyUsage();

}  // namespace monkey
