/*
 * Keeps the fullscreen choice in a settings store of its own, opened once at construction; with no
 * value stored yet, the answer is false.
 */
#include "platform/desktop/desktop_prefs.h"

#include <filesystem>

namespace desktop {

namespace {

constexpr const char* kFile = "desktop.json";
constexpr const char* kFullscreen = "fullscreen";

}  // namespace

DesktopPrefs::DesktopPrefs(const std::string& dataDir) {
  store_.open((std::filesystem::path(dataDir) / kFile).string());
}

bool DesktopPrefs::fullscreen() { return store_.getBool(kFullscreen, false); }

void DesktopPrefs::setFullscreen(bool on) { store_.setBool(kFullscreen, on); }

}  // namespace desktop
