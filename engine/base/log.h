// The engine's debug log. Every line also goes to the trace (event "log").
#pragma once

#include <functional>
#include <string>

namespace engine {

// printf-style; one line per call, no trailing newline needed.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& text);

// Where log lines go besides the trace; default: standard error. Returns the previous sink.
using LogSink = std::function<void(const std::string&)>;
LogSink setLogSink(LogSink sink);

}  // namespace engine
