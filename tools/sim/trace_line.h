// One trace event as a line of JSON, with "t" and "ev" first so a reader finds them at once;
// the other fields follow in name order. Text that is not valid UTF-8 is replaced, not fatal.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace sim {

std::string traceLine(const nlohmann::json& event);
// The same event indented over several lines, for reading (--pretty).
std::string traceBlock(const nlohmann::json& event);

}  // namespace sim
