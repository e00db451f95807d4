// The monkey's input as a nolu-sim script, written as it goes: each command is on disk (flushed)
// before it runs, so the script is whole even when the run dies on that command. The first lines
// are comments saying how to replay it: "# nolu-sim options: --seed N --epoch E --screen WxH".
#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "tools/sim/script.h"

namespace monkey {

struct ReplayOptions {
  uint64_t appSeed = 1;
  int64_t epoch = 0;
  engine::Size screen{1024, 768};
};

// The nolu-sim options of a replay, as written on the header line.
std::string simOptions(const ReplayOptions& options);

// A script read back: the options of its header line and its commands. Nullopt, with the line
// and what is wrong, for a line that does not parse or a header that is missing or bad.
struct ReadScript {
  ReplayOptions options;
  std::vector<sim::Command> commands;
};
std::optional<ReadScript> readScript(std::istream& in, std::string& error);

class ReplayScript {
 public:
  // False (the script is then not written) when the file cannot be made.
  bool open(const std::string& path, const std::string& title, const ReplayOptions& options);
  void add(const sim::Command& command);
  // A comment line, e.g. what went wrong.
  void note(const std::string& text);
  const std::string& path() const { return path_; }

 private:
  std::ofstream out_;
  std::string path_;
};

}  // namespace monkey
