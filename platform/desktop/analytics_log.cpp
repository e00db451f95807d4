#include "platform/desktop/analytics_log.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace desktop {

namespace {

// Moves a full log aside to "<log>.1", over the older one.
void rotateIfFull(const std::string& logPath, uintmax_t maxBytes) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(logPath, ec);
  if (ec || size < maxBytes) return;
  std::filesystem::rename(logPath, logPath + ".1", ec);
  if (ec)
    engine::log("desktop: cannot rotate the analytics log %s: %s", logPath.c_str(),
                ec.message().c_str());
}

}  // namespace

std::string analyticsLogPath() { return engine::files::writableDir() + "analytics.log"; }

bool appendScreenView(const std::string& logPath, const std::string& screen, int64_t unixSeconds,
                      uintmax_t maxBytes) {
  // A screen name is one token on its line: a newline would forge a second entry.
  std::string name = screen;
  for (char& c : name) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  rotateIfFull(logPath, maxBytes);
  std::FILE* f = std::fopen(logPath.c_str(), "a");
  if (!f) {
    engine::log("desktop: cannot write the analytics log %s", logPath.c_str());
    return false;
  }
  const bool ok = std::fprintf(f, "%s %s\n", stamp, name.c_str()) > 0;
  return std::fclose(f) == 0 && ok;
}

}  // namespace desktop
