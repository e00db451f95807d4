#include "tools/sim/trace_line.h"

namespace sim {

namespace {
std::string text(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

std::string traceLine(const nlohmann::json& event) {
  if (!event.is_object()) return text(event);
  std::string line = "{";
  auto field = [&line](const std::string& name, const nlohmann::json& value) {
    if (line.size() > 1) line += ',';
    line += text(name) + ':' + text(value);
  };
  for (const char* first : {"t", "ev"}) {
    if (event.contains(first)) field(first, event[first]);
  }
  for (const auto& [name, value] : event.items()) {
    if (name != "t" && name != "ev") field(name, value);
  }
  return line + "}";
}

}  // namespace sim
