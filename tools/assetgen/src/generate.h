#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

struct GenerateOptions {
  std::filesystem::path content;
  std::filesystem::path out;
  unsigned threads = 0;  // 0: one per hardware thread
  std::string only;      // when set, only files whose name contains it
  bool quiet = false;
  // The story pages' layout (story_places.h); the build tree's by default.
  std::filesystem::path pages = NOLU_STORY_PAGES;
};

// Makes every file of content/manifest.json under options.out, the story parts drawn to their
// places on their pages. Throws on the first failure.
void generatePack(const GenerateOptions& options);

}  // namespace assetgen
