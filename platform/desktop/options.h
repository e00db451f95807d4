// The command line of the desktop program.
#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace desktop {

struct Options {
  // Folders or zips, the first holding a file wins; empty: the installed pack (asset_lookup.h).
  std::vector<std::string> assets;
  std::string dataDir;   // empty: the user's data folder
  std::string script;    // empty: played by hand; "-": standard input
  std::string frameLog;  // empty: no frame log
  std::string start;     // empty: the splash; else a name of start_scene.h
  engine::Size window{1024, 768};
  bool windowGiven = false;  // --window was given: it wins over a remembered fullscreen
  bool fullscreen = false;
  bool mute = false;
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
