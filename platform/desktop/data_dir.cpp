/*
 * Chooses the folder for writable files and checks that it can be used before anything is stored
 * there. The caller tries the user's folder with ensureDir first and falls back on makeSessionDir
 * when that fails.
 */
#include "platform/desktop/data_dir.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace desktop {

namespace {

constexpr const char* kAppFolder = "nolu-bayuseta";

bool absolute(const char* path) { return path && path[0] == '/'; }

}  // namespace

std::string defaultDataDir(const char* xdgDataHome, const char* home) {
  // Relative values are to be ignored, as the XDG base directory rules say.
  if (absolute(xdgDataHome)) return (std::filesystem::path(xdgDataHome) / kAppFolder).string();
  if (absolute(home)) {
    return (std::filesystem::path(home) / ".local" / "share" / kAppFolder).string();
  }
  std::error_code ec;
  auto tmp = std::filesystem::temp_directory_path(ec);
  return ((ec ? std::filesystem::path("/tmp") : tmp) / kAppFolder).string();
}

bool ensureDir(const std::string& dir, std::string& why) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  if (!std::filesystem::is_directory(dir, ec)) {
    why = "not a folder";
    return false;
  }
  // Creating a folder that already exists is no error, even when it is read-only, so write
  // permission is asked separately.
  if (::access(dir.c_str(), W_OK) != 0) {
    why = std::strerror(errno);
    return false;
  }
  return true;
}

std::string makeSessionDir() {
  std::error_code ec;
  const auto tmp = std::filesystem::temp_directory_path(ec);
  std::string pattern =
      ((ec ? std::filesystem::path("/tmp") : tmp) / "nolu-session-XXXXXX").string();
  // mkdtemp replaces the X's in the string's own buffer, so pattern must be writable and
  // afterwards holds the real name.
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace desktop
