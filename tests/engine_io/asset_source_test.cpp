/*
 * Tests looking up files through an ordered list of sources, each a folder or a zip archive.
 * files::setSearchPaths opens the sources; lookups then ask them in order, and the first that
 * holds the name supplies both the full path and the bytes. Sources that do not open, damaged
 * entries and oversized reads must fail with a log line and leave the other files readable. The
 * search paths are global, so each test sets them up and clears them again.
 */
#include "engine/io/asset_source.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/files.h"
#include "test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::readFile;
using test::TempDir;
using test::writeFile;
using test::writeZip;

// A studio folder laid over a zipped pack laid over a second folder: each file comes from the
// first that holds it.
class AssetSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir.file("studio/gfx"));
    writeFile(dir.file("studio/gfx/Title.png"), "studio title");
    // The title is in both the studio folder and the pack, the font in both the pack and the base
    // folder, so every neighbouring pair has an overlap. The false stores the title uncompressed,
    // which the damage test needs to find its text in the archive. The 5000 bytes serve the size
    // limit test.
    writeZip(zip, {{"gfx/", ""},
                   {"gfx/Title.png", "packed title", false},
                   {"sfx/touch.ogg", std::string(5000, 't')},
                   {"fonts/Arial.ttf", "packed font"}});
    fs::create_directories(dir.file("base/fonts"));
    writeFile(dir.file("base/fonts/Arial.ttf"), "loose font");
    writeFile(dir.file("base/only-here.txt"), "base");
    files::setSearchPaths({dir.file("studio"), zip, dir.file("base")});
  }
  // Runs before the members are destroyed, so the sources are dropped while the temporary folder
  // still exists.
  void TearDown() override { files::setSearchPaths({}); }

  TempDir dir;
  // Its initializer uses dir, so it must stay declared after it.
  std::string zip = dir.file("pack.zip");
  LogCapture logs;
};

TEST_F(AssetSourceTest, TheFirstSourceHoldingAFileWins) {
  struct Case {
    const char* name;
    std::string fullPath;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"gfx/Title.png", dir.file("studio/gfx/Title.png"), "studio title"},
      {"sfx/touch.ogg", zip + "!/sfx/touch.ogg", std::string(5000, 't')},
      {"fonts/Arial.ttf", zip + "!/fonts/Arial.ttf", "packed font"},
      {"only-here.txt", dir.file("base/only-here.txt"), "base"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(files::fullPathFor(c.name), c.fullPath);
    EXPECT_TRUE(files::exists(c.name));
    EXPECT_EQ(files::readAll(c.name), c.bytes);
    // The full path finds the same file again, as the texture and audio backends use it.
    EXPECT_EQ(files::fullPathFor(c.fullPath), c.fullPath);
    EXPECT_EQ(files::readAll(c.fullPath), c.bytes);
  }
  // Folder paths are given a closing slash; the archive's path stays as it was passed.
  EXPECT_EQ(files::searchPaths(),
            (std::vector<std::string>{dir.file("studio/"), zip, dir.file("base/")}));
}

// A miss is an ordinary answer: an empty path or no value, and nothing logged.
TEST_F(AssetSourceTest, NamesNoSourceHoldsAreNotFound) {
  // Folder entries of the archive are no files; a full path into the archive must name an entry.
  for (const std::string name : {"gfx", "gfx/", "gfx/Missing.png", "sfx"}) {
    EXPECT_EQ(files::fullPathFor(name), "") << name;
  }
  EXPECT_EQ(files::fullPathFor(zip + "!/gfx/Missing.png"), "");
  EXPECT_EQ(files::readAll(zip + "!/gfx/Missing.png"), std::nullopt);
  EXPECT_TRUE(logs.lines().empty());
}

TEST_F(AssetSourceTest, EachSourceListsItsFilesInOrder) {
  const auto& sources = files::sources();
  ASSERT_EQ(sources.size(), 3u);
  EXPECT_EQ(sources[0]->list(), std::vector<std::string>{"gfx/Title.png"});
  EXPECT_TRUE(sources[1]->isArchive());
  // Sorted by name, not in the order the entries were written, and without the "gfx/" folder
  // entry.
  EXPECT_EQ(sources[1]->list(),
            (std::vector<std::string>{"fonts/Arial.ttf", "gfx/Title.png", "sfx/touch.ogg"}));
  EXPECT_EQ(sources[2]->list(), (std::vector<std::string>{"fonts/Arial.ttf", "only-here.txt"}));
}

TEST_F(AssetSourceTest, AnArchiveThatDoesNotOpenIsLeftOutWithALogLine) {
  // A zip keeps its directory at the end, so the first 60 bytes alone cannot be opened as an
  // archive. The text file fails too, and both are dropped, leaving the base folder. That is why
  // the loose font is read instead of the packed one.
  writeFile(dir.file("truncated.zip"), readFile(zip).substr(0, 60));
  writeFile(dir.file("notes.txt"), "not an archive");
  files::setSearchPaths({dir.file("truncated.zip"), dir.file("notes.txt"), dir.file("base")});
  EXPECT_EQ(files::searchPaths(), std::vector<std::string>{dir.file("base/")});
  EXPECT_EQ(logs.countContaining("neither a folder nor a readable zip archive"), 2u);
  EXPECT_EQ(files::readAll("fonts/Arial.ttf"), "loose font");
}

TEST_F(AssetSourceTest, ADamagedEntryReadsAsNothingWithALogLine) {
  // The stored entry's bytes are changed in place: its CRC no longer matches.
  std::string bytes = readFile(zip);
  size_t at = bytes.find("packed title");
  ASSERT_NE(at, std::string::npos);
  // One letter changes and the length does not, so sizes and offsets in the archive still fit and
  // only the checksum can reveal it.
  bytes[at] = 'P';
  writeFile(zip, bytes);
  // Opens the changed archive afresh, and alone: the studio folder's title would otherwise answer
  // first and hide the damage.
  files::setSearchPaths({zip});
  EXPECT_EQ(files::readAll("gfx/Title.png"), std::nullopt);
  EXPECT_EQ(logs.countContaining("is damaged"), 1u);
  // The other entries still read.
  EXPECT_EQ(files::readAll("fonts/Arial.ttf"), "packed font");
}

TEST_F(AssetSourceTest, AnEntryLongerThanTheReaderTakesIsRefused) {
  // The limit counts the entry's content and is inclusive: 5000 bytes are refused at 4999 and read
  // in full at 5000.
  EXPECT_EQ(files::readAll("sfx/touch.ogg", 4999), std::nullopt);
  EXPECT_EQ(logs.countContaining("larger than 4999 bytes"), 1u);
  EXPECT_EQ(files::readAll("sfx/touch.ogg", 5000), std::string(5000, 't'));
}

// An empty answer means the location can be used. A path where nothing exists and a file that is
// no zip get different messages.
TEST_F(AssetSourceTest, TellsWhichLocationsCannotServe) {
  writeFile(dir.file("notes.txt"), "not an archive");
  EXPECT_EQ(files::unusableAssetLocation(dir.file("base")), "");
  EXPECT_EQ(files::unusableAssetLocation(zip), "");
  EXPECT_EQ(files::unusableAssetLocation(dir.file("none")),
            "no asset folder or zip at " + dir.file("none"));
  EXPECT_EQ(files::unusableAssetLocation(dir.file("notes.txt")),
            dir.file("notes.txt") + " is not a readable zip archive");
}

}  // namespace
}  // namespace engine
