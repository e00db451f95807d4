// File utilities: ordered search paths for the packaged files (folders or zip archives, the first
// that holds a file wins) and one writable directory.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

class AssetSource;

// A search path is a folder or a zip archive; a file that is not a readable archive is left out
// (with a log line).
void setSearchPaths(const std::vector<std::string>& dirs);
void addSearchPath(const std::string& dir);
// Absolute; folders with a trailing slash.
const std::vector<std::string>& searchPaths();
const std::vector<std::unique_ptr<AssetSource>>& sources();
// First search path holding the file (inside a zip: "ARCHIVE!/NAME"); absolute paths stand as
// they are; "" if nowhere.
std::string fullPathFor(const std::string& path);
bool exists(const std::string& path);

// What a reader got from readRegularFile: the bytes, or why there are none.
struct FileBytes {
  std::optional<std::string> bytes;
  std::string problem;   // e.g. "not a regular file", "larger than 4194304 bytes"
  bool missing = false;  // the problem is only that nothing is there
};
// The whole content of a regular file of at most maxBytes. It never blocks (a FIFO or a device
// in the file's place is refused, not opened for reading) and never takes more than maxBytes
// (a huge file, or one that grows while it is read, is refused).
FileBytes readRegularFile(const std::string& fullPath, size_t maxBytes);

// The most readAll takes unless told otherwise: far above any packaged file.
constexpr size_t kMaxReadBytes = size_t{64} << 20;
// The whole file as bytes, found through fullPathFor (a file, or an entry of an archive); none,
// with a log line, when it cannot be read or is longer than maxBytes.
std::optional<std::string> readAll(const std::string& path, size_t maxBytes = kMaxReadBytes);

// Writes through a temporary file and a rename, so the old content or the new one is there;
// durable writes (the default) are on the disk, and survive a power cut, before it returns.
bool writeAtomically(const std::string& fullPath, std::string_view data);
// Whether writes wait for the disk (the headless backend's data folder is a scratch folder,
// rewritten at every scene change, where the wait is most of the run's time).
void setDurableWrites(bool durable);
// Removes the temporary files that writes of fullPath left behind in processes that have ended
// (killed half-way through a write); returns how many went.
int removeStaleTemporaries(const std::string& fullPath);
void setWritableDir(const std::string& dir);
// With a trailing slash.
const std::string& writableDir();

}  // namespace engine::files
