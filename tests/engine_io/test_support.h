// Fixtures shared by the engine I/O tests: a scratch folder, and captured log lines and
// trace events.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/trace.h"

namespace engine::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // path() + "/" + name
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);

// Collects log lines for its lifetime instead of printing them.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& lines() const { return lines_; }
  size_t countContaining(const std::string& part) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  LogSink previous_;
};

// An entry of a zip archive made by a test: stored or deflated, optionally with a password.
struct ZipEntry {
  std::string name;
  std::string data;
  bool compressed = true;
  const char* password = nullptr;
};

// Writes the entries, in order, as a zip archive at path (test assertions on failure).
void writeZip(const std::string& path, const std::vector<ZipEntry>& entries);

// Collects trace events of one kind for its lifetime.
class TraceCapture {
 public:
  explicit TraceCapture(std::string kind);
  ~TraceCapture();
  const std::vector<nlohmann::json>& events() const { return events_; }

 private:
  std::string kind_;
  std::vector<nlohmann::json> events_;
  trace::Sink previous_;
};

}  // namespace engine::test
