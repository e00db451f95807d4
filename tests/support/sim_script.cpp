/*
 * Runs the program through the shell, waits for it to end, then parses its trace file line by line
 * as JSON.
 */
#include "sim_script.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace test_support {

std::vector<nlohmann::json> runSimScript(const std::string& simProgram, const std::string& script,
                                         const std::string& traceFile, const std::string& options) {
  // The shell splits this at spaces, which lets options carry several arguments and means the
  // paths must hold none.
  std::string command =
      simProgram + " --script " + script + " --trace " + traceFile + " " + options + " 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<nlohmann::json> trace;
  std::ifstream in(traceFile);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) trace.push_back(nlohmann::json::parse(line));
  }
  return trace;
}

}  // namespace test_support
