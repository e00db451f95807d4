// The desktop's own choices, kept apart from the book's settings store (which holds what the
// phone's would): whether the window is fullscreen. In "desktop.json" of the data folder, written
// as the settings store writes its file.
#pragma once

#include <string>

#include "engine/io/settings_store.h"

namespace desktop {

class DesktopPrefs {
 public:
  explicit DesktopPrefs(const std::string& dataDir);
  bool fullscreen();
  void setFullscreen(bool on);

 private:
  engine::SettingsStore store_;
};

}  // namespace desktop
