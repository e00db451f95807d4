// The book's icon for a desktop's icon theme: PNGs at the sizes a desktop asks for and a
// scalable SVG, drawn by the same drawing as the window icon of the pack.
#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

// Writes dir/<N>x<N>/apps/<name>.png for N = 48, 128, 256 and dir/scalable/apps/<name>.svg (the
// layout of the hicolor theme). Throws std::runtime_error when a file cannot be written.
void writeDesktopIcons(const std::filesystem::path& dir, const std::string& name);

}  // namespace assetgen
