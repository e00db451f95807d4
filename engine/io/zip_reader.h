// Reads entries of a zip archive in order (minizip). A truncated or malformed archive is
// reported with a log line and yields no data.
#pragma once

#include <cstddef>
#include <limits>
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
  // The uncompressed data of the entry, or only its first maxBytes: an entry is inflated no
  // further than its reader needs (a small archive may hold gigabytes). nullopt past the last
  // entry or on a damaged one. A whole entry is checked against its checksum; a part cannot be.
  static constexpr size_t kWhole = std::numeric_limits<size_t>::max();
  std::optional<std::string> firstEntryData(size_t maxBytes = kWhole);
  std::optional<std::string> nextEntryData(size_t maxBytes = kWhole);

 private:
  ZipReader(void* handle, std::string path) : handle_(handle), path_(std::move(path)) {}
  std::optional<std::string> currentEntryData(size_t maxBytes);
  void* handle_;
  std::string path_;
};

}  // namespace engine
