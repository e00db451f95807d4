// The same content gives byte-identical files, however many threads make them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "generate.h"
#include "speech.h"

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(Generator, SameContentGivesTheSameBytes) {
  assetgen::setSpeechProgram(NOLU_ASSETS_TOOL);
  // A sample of every way of making: drawn parts, a cut puzzle, a JPEG, effects, music, speech.
  for (const char* only : {"SceneRead06/", "Puzzle3/", "Gambar2", "sfx/12", "voice_id/7_"}) {
    SCOPED_TRACE(only);
    // Named for this process: other checkouts on the machine run the same test.
    const std::string pid = std::to_string(::getpid());
    const fs::path a = fs::temp_directory_path() / ("nolu-same-a-" + pid),
                   b = fs::temp_directory_path() / ("nolu-same-b-" + pid);
    fs::remove_all(a);
    fs::remove_all(b);
    assetgen::generatePack({NOLU_CONTENT_DIR, a, 1, only, true});
    assetgen::generatePack({NOLU_CONTENT_DIR, b, 3, only, true});
    int files = 0;
    for (const auto& item : fs::recursive_directory_iterator(a)) {
      if (!item.is_regular_file()) continue;
      ++files;
      const auto other = b / fs::relative(item.path(), a);
      EXPECT_TRUE(read(item.path()) == read(other)) << item.path();
    }
    EXPECT_GT(files, 0);
    fs::remove_all(a);
    fs::remove_all(b);
  }
}

}  // namespace
