/*
 * Both writers copy an object's fields into an insertion-ordered object, since plain json sorts by
 * name, then dump it compactly or indented. A value that is not an object has no fields to reorder
 * and is dumped as it is.
 */
#include "tools/sim/trace_line.h"

namespace sim {

namespace {

constexpr auto kReplace = nlohmann::json::error_handler_t::replace;

std::string text(const nlohmann::json& value) { return value.dump(-1, ' ', false, kReplace); }

// The event's fields with "t" and "ev" first.
nlohmann::ordered_json ordered(const nlohmann::json& event) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const char* first : {"t", "ev"}) {
    if (event.contains(first)) out[first] = event[first];
  }
  // {"a":1,"ev":"x","t":2} comes out as t, ev, a.
  for (const auto& [name, value] : event.items()) {
    if (name != "t" && name != "ev") out[name] = value;
  }
  return out;
}

}  // namespace

std::string traceLine(const nlohmann::json& event) {
  if (!event.is_object()) return text(event);
  return ordered(event).dump(-1, ' ', false, kReplace);
}

std::string traceBlock(const nlohmann::json& event) {
  if (!event.is_object()) return event.dump(2, ' ', false, kReplace);
  return ordered(event).dump(2, ' ', false, kReplace);
}

}  // namespace sim
