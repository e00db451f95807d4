// The simulator's script parser on any text, line by line: a bad line gets a message, and a good
// one, written back as the monkey and the expectations write it, parses to the same command.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz_check.h"
#include "tools/sim/script.h"

namespace {

// Blank lines and comments are the lines that hold no command and are not errors.
bool blankOrComment(const std::string& line) {
  size_t first = line.find_first_not_of(" \t\r\n");
  return first == std::string::npos || line[first] == '#';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(in, line);) {
    sim::ParsedLine parsed = sim::parseLine(line);
    if (!parsed.command) {
      FUZZ_REQUIRE(parsed.error.empty() == blankOrComment(line));
      continue;
    }
    FUZZ_REQUIRE(parsed.error.empty());
    sim::ParsedLine again = sim::parseLine(sim::scriptLine(*parsed.command));
    FUZZ_REQUIRE(again.command.has_value());
    FUZZ_REQUIRE(*again.command == *parsed.command);
  }
  return 0;
}
