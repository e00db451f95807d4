// Observable events for the simulator's trace. Core code emits them; a host may install a sink.
// The sink adds the virtual time "t"; emitters give "ev" and the event's own fields.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>

namespace engine::trace {

using Sink = std::function<void(nlohmann::json event)>;

// Installs the sink (nullptr removes it) and returns the previous one.
Sink setSink(Sink sink);
bool active();
// Emits {"ev": kind, ...fields}; fields must be an object (or null). Without fields: {"ev": kind}.
void emit(const char* kind, nlohmann::json fields);
void emit(const char* kind);

}  // namespace engine::trace
