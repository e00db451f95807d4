// File utilities: ordered search paths for the packaged files (folders or zip archives, the first
// that holds a file wins) and one writable directory.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

class AssetSource;

// A search path is a folder or a zip archive; a file that is not a readable archive is left out
// (with a log line).
void setSearchPaths(std::vector<std::string> dirs);
void addSearchPath(const std::string& dir);
// Absolute; folders with a trailing slash.
const std::vector<std::string>& searchPaths();
const std::vector<std::unique_ptr<AssetSource>>& sources();
// First search path holding the file (inside a zip: "ARCHIVE!/NAME"); absolute paths stand as
// they are; "" if nowhere.
std::string fullPathFor(const std::string& path);
bool exists(const std::string& path);
// The whole file as bytes, found through fullPathFor (a file, or an entry of an archive).
std::optional<std::string> readAll(const std::string& path);
// Writes through a temporary file and a rename, so the old content or the new one is there.
bool writeAtomically(const std::string& fullPath, std::string_view data);
void setWritableDir(const std::string& dir);
// With a trailing slash.
const std::string& writableDir();

}  // namespace engine::files
