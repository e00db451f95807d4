/*
 * Formats a line and hands it to the current sink, then to the trace. One mutex guards both the
 * use and the exchange of the sink.
 */
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/trace.h"

namespace engine {
namespace {

std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}

LogSink& currentSink() {
  static LogSink sink = [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); };
  return sink;
}

}  // namespace

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // Measuring the length uses up an argument list, so the second pass needs its own.
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text;
  if (length > 0) {
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    text.assign(buffer.data(), static_cast<size_t>(length));
  }
  va_end(args);
  logLine(text);
}

void logLine(const std::string& text) {
  {
    // Held while the sink runs, so a sink must not log or replace itself; released before the
    // trace.
    std::lock_guard<std::mutex> lock(sinkMutex());
    // An empty sink is allowed and leaves only the trace.
    if (currentSink()) currentSink()(text);
  }
  trace::emit("log", {{"text", text}});
}

LogSink setLogSink(LogSink sink) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  LogSink previous = std::move(currentSink());
  currentSink() = std::move(sink);
  return previous;
}

}  // namespace engine
