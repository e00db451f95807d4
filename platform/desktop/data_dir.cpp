#include "platform/desktop/data_dir.h"

#include <filesystem>
#include <system_error>

#include "engine/base/log.h"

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

bool ensureDir(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir)) {
    engine::log("desktop: cannot make the data folder %s: %s", dir.c_str(),
                ec ? ec.message().c_str() : "not a folder");
    return false;
  }
  return true;
}

}  // namespace desktop
