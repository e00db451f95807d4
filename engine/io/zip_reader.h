// Reads entries of a zip archive in order (minizip). A truncated or malformed archive is
// reported with a log line and yields no data.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

class ZipReader {
 public:
  static std::unique_ptr<ZipReader> open(const std::string& fullPath);
  ~ZipReader();
  std::optional<std::string> firstEntryData();
  std::optional<std::string> nextEntryData();

 private:
  explicit ZipReader(void* handle) : handle_(handle) {}
  std::optional<std::string> currentEntryData();
  void* handle_;
};

}  // namespace engine
