// Where the desktop keeps the application's writable files.
#pragma once

#include <string>

namespace desktop {

// $XDG_DATA_HOME/nolu-bayuseta when that is an absolute path, else ~/.local/share/nolu-bayuseta;
// with neither, a folder in the system's temporary directory. Arguments: the two variables'
// values, or null when unset.
std::string defaultDataDir(const char* xdgDataHome, const char* home);

// Creates the folder (and its parents) and checks that it can be written; false, with the reason,
// when it cannot be used.
bool ensureDir(const std::string& dir, std::string& why);

// A new empty folder of its own in the system's temporary directory, for a session whose data
// folder cannot be used (what it holds is gone when the session ends); "" when none can be made.
std::string makeSessionDir();

}  // namespace desktop
