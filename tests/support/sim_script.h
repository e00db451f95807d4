// Runs a nolu-sim script in its own process, as a tester would, and reads the trace back.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace test_support {

// The trace's events in order; a failing run is reported as a test failure (the events written
// until then are still returned). options: more of nolu-sim's options, e.g. "--data DIR".
std::vector<nlohmann::json> runSimScript(const std::string& simProgram, const std::string& script,
                                         const std::string& traceFile,
                                         const std::string& options = "");

}  // namespace test_support
