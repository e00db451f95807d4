// The command line of the desktop program.
#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace desktop {

struct Options {
  std::string assetsDir;  // empty: the asset pack of the build
  std::string dataDir;    // empty: the user's data folder
  std::string script;     // empty: played by hand; "-": standard input
  std::string frameLog;   // empty: no frame log
  engine::Size window{1024, 768};
  bool fullscreen = false;
  bool help = false;
  bool version = false;
  std::string recordFile;  // empty: no recording
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line is good
};

ParsedOptions parseOptions(int argc, const char* const* argv);
const char* usage();

}  // namespace desktop
