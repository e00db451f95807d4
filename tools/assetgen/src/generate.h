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
};

// Makes every file of content/manifest.json under options.out. Throws on the first failure.
void generatePack(const GenerateOptions& options);

}  // namespace assetgen
