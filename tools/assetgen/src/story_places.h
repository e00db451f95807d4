// Where the story parts stand on their pages. The page tables of the system are the one place
// where that is written; nolu-story-pages writes them out for the generator (NOLU_STORY_PAGES in
// the build tree), in the form {"1": {"parts": [{"picture", "copy", "pos", "anchor", ...}],
// "characters": [{"name", "hit"}], "delays": [a, b, c]}, ...}.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "manifest.h"

namespace assetgen {

// Throws std::runtime_error with the reason when the file is missing or malformed.
nlohmann::json readStoryPages(const std::filesystem::path& path);

// Gives each picture of a page, but the backdrop, the place ("at") and the anchor of its first
// copy on the page, which the drawing code draws it to. Throws std::runtime_error naming the
// picture when the manifest lacks it, places it itself, or cuts a sheet into other cells than the
// page does.
void placeStoryParts(Manifest& manifest, const nlohmann::json& pages);

}  // namespace assetgen
