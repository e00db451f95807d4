// Where the desktop keeps the application's writable files.
#pragma once

#include <string>

namespace desktop {

// $XDG_DATA_HOME/nolu-bayuseta when that is an absolute path, else ~/.local/share/nolu-bayuseta;
// with neither, a folder in the system's temporary directory. Arguments: the two variables'
// values, or null when unset.
std::string defaultDataDir(const char* xdgDataHome, const char* home);

// Creates the folder (and its parents); false, with a log line, when it cannot be made.
bool ensureDir(const std::string& dir);

}  // namespace desktop
