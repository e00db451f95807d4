// File utilities: ordered search paths for the packaged files and one writable directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

void setSearchPaths(std::vector<std::string> dirs);
void addSearchPath(const std::string& dir);
const std::vector<std::string>& searchPaths();
// First search path holding the file; absolute paths stand as they are; "" if nowhere.
std::string fullPathFor(const std::string& path);
bool exists(const std::string& path);
// The whole file as bytes, found through fullPathFor.
std::optional<std::string> readAll(const std::string& path);
// Writes through a temporary file and a rename, so the old content or the new one is there.
bool writeAtomically(const std::string& fullPath, std::string_view data);
void setWritableDir(const std::string& dir);
// With a trailing slash.
const std::string& writableDir();

}  // namespace engine::files
