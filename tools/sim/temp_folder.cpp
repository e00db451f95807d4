/*
 * Makes the folder on construction and owns it until destruction; path_ stays empty on failure,
 * which tells the destructor there is nothing to remove.
 */
#include "tools/sim/temp_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace sim {

TempFolder::TempFolder() {
  std::error_code error;
  std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) base = "/tmp";
  std::string pattern = (base / "nolu-sim-XXXXXX").string();
  // mkdtemp replaces the X's inside pattern itself.
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempFolder::~TempFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace sim
