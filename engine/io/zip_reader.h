// Reads entries of a zip archive in order (minizip). A truncated or malformed archive is
// reported with a log line and yields no data.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

class ZipReader {
 public:
  // Null (and a log line) when the file is missing or is not a readable archive.
  static std::unique_ptr<ZipReader> open(const std::string& fullPath);
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;
  // The whole uncompressed data of the entry; nullopt past the last entry or on a damaged one.
  std::optional<std::string> firstEntryData();
  std::optional<std::string> nextEntryData();

 private:
  ZipReader(void* handle, std::string path) : handle_(handle), path_(std::move(path)) {}
  std::optional<std::string> currentEntryData();
  void* handle_;
  std::string path_;
};

}  // namespace engine
