// Where nolu finds its asset pack when no --assets is given: beside the program, where an install
// lays it (<program's folder>/../share/nolu-bayuseta; the build tree has a link there to the pack
// it generates), then in each folder of $XDG_DATA_DIRS. And whether the pack it got is whole.
#pragma once

#include <string>
#include <vector>

namespace desktop {

// The folders to look in, in order. xdgDataDirs: the variable's value, or null when unset; empty
// or unset means /usr/local/share:/usr/share, and relative entries are ignored, as the XDG base
// directory rules say.
std::vector<std::string> assetFolderCandidates(const std::string& programDir,
                                               const char* xdgDataDirs);

// The first candidate that is a folder; "" when none is.
std::string firstFolder(const std::vector<std::string>& candidates);

// The folder of the running program; "" when it cannot be told.
std::string programDir();

// Files without which the book cannot even show its menu.
const std::vector<std::string>& essentialAssets();

// What the person is told when the pack cannot be used, naming the folders looked in: no pack
// (none of them exists), or a pack that lacks files (missing names the first few). "" when
// missing is empty and some folder exists.
std::string packProblem(const std::vector<std::string>& lookedIn, bool anyFolder,
                        const std::vector<std::string>& missing);

}  // namespace desktop
