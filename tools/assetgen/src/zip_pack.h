#pragma once

#include <filesystem>

namespace assetgen {

// Writes every file of the pack folder into one zip archive, as an Android package keeps its
// assets: pictures and sounds stored as they are (already compressed), the rest deflated. The
// entries are in name order with a fixed time, so the same pack gives the same archive. Throws
// std::runtime_error naming the file that could not be read or written.
void zipPack(const std::filesystem::path& dir, const std::filesystem::path& out);

}  // namespace assetgen
