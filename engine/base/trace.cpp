#include "engine/base/trace.h"

#include <mutex>
#include <nlohmann/json.hpp>

namespace engine::trace {
namespace {

// Emitters may run on other threads (log lines); the sink is called under the lock so that
// events keep one order.
std::recursive_mutex& sinkMutex() {
  static std::recursive_mutex m;
  return m;
}

Sink& currentSink() {
  static Sink sink;
  return sink;
}

}  // namespace

Sink setSink(Sink sink) {
  std::lock_guard<std::recursive_mutex> lock(sinkMutex());
  Sink previous = std::move(currentSink());
  currentSink() = std::move(sink);
  return previous;
}

bool active() {
  std::lock_guard<std::recursive_mutex> lock(sinkMutex());
  return static_cast<bool>(currentSink());
}

void emit(const char* kind, nlohmann::json fields) {
  std::lock_guard<std::recursive_mutex> lock(sinkMutex());
  if (!currentSink()) return;
  nlohmann::json event = nlohmann::json::object();
  event["ev"] = kind;
  if (fields.is_object()) {
    for (auto& [key, value] : fields.items()) event[key] = std::move(value);
  }
  currentSink()(std::move(event));
}

void emit(const char* kind) { emit(kind, nlohmann::json::object()); }

}  // namespace engine::trace
