/*
 * Checks file lookup, whole-file reads, atomic writes and the writable folder against real files
 * in a scratch folder. The fixture lays out two search roots and installs them, and each test then
 * asks for names and compares the path or bytes that come back. The search paths and the working
 * folder belong to the whole process, so they are put back once a test has changed them.
 */
#include "engine/io/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::TempDir;
using test::writeFile;

// both.ogg lies under both roots with different bytes, so what is read tells which root won.
// only.ogg lies under the second alone, so finding it shows that the search goes on after a miss.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir.file("first/sfx"));
    fs::create_directories(dir.file("second/sfx"));
    writeFile(dir.file("first/sfx/both.ogg"), "first");
    writeFile(dir.file("second/sfx/both.ogg"), "second");
    writeFile(dir.file("second/sfx/only.ogg"), "only");
    // One root comes without a final slash and one with it: both must end up with exactly one, as
    // the expected paths show.
    files::setSearchPaths({dir.file("first"), dir.file("second") + "/"});
  }
  void TearDown() override { files::setSearchPaths({}); }
  TempDir dir;
};

TEST_F(FilesTest, SearchPathsAreTriedInOrder) {
  EXPECT_EQ(files::searchPaths().front(), dir.file("first") + "/");
  EXPECT_EQ(files::fullPathFor("sfx/both.ogg"), dir.file("first/sfx/both.ogg"));
  EXPECT_EQ(files::fullPathFor("sfx/only.ogg"), dir.file("second/sfx/only.ogg"));
  EXPECT_EQ(files::fullPathFor("sfx/none.ogg"), "");
  // An empty name joined to a root would give the root folder itself, so it must count as not
  // found.
  EXPECT_EQ(files::fullPathFor(""), "");
  // A folder is not a file.
  EXPECT_EQ(files::fullPathFor("sfx"), "");
  EXPECT_TRUE(files::exists("sfx/only.ogg"));
  EXPECT_FALSE(files::exists("sfx/none.ogg"));
}

TEST_F(FilesTest, AbsolutePathsStandAsTheyAre) {
  std::string absolute = dir.file("second/sfx/only.ogg");
  EXPECT_EQ(files::fullPathFor(absolute), absolute);
  // An absolute path is still checked for existence, not just handed back.
  EXPECT_EQ(files::fullPathFor(dir.file("missing.ogg")), "");
}

TEST_F(FilesTest, RelativeToTheWorkingFolderOnlyWithoutSearchPaths) {
  fs::path cwd = fs::current_path();
  fs::current_path(dir.path());
  writeFile("here.txt", "x");
  // here.txt does exist in the working folder, but with search paths set only those are looked
  // through.
  EXPECT_EQ(files::fullPathFor("here.txt"), "");
  files::setSearchPaths({});
  EXPECT_EQ(files::fullPathFor("here.txt"), "here.txt");
  // The scratch folder is deleted after the test, so the process must not stay in it.
  fs::current_path(cwd);
}

TEST_F(FilesTest, ARelativeSearchPathGivesFullPathsThatFindTheFileAgain) {
  fs::path cwd = fs::current_path();
  fs::current_path(dir.path());
  files::setSearchPaths({"second"});
  std::string full = files::fullPathFor("sfx/only.ogg");
  // The result has to be absolute: "second/sfx/only.ogg" passed to readAll would be looked up
  // below the root again, as second/second/sfx/only.ogg.
  EXPECT_EQ(full, dir.file("second/sfx/only.ogg"));
  EXPECT_EQ(files::readAll(full), "only");
  fs::current_path(cwd);
}

TEST_F(FilesTest, ReadAllFindsTheFileThroughTheSearchPaths) {
  EXPECT_EQ(files::readAll("sfx/both.ogg"), "first");
  EXPECT_EQ(files::readAll("sfx/none.ogg"), std::nullopt);
  writeFile(dir.file("first/empty"), "");
  // An empty file gives an empty string, which is distinct from the nullopt of a missing one.
  EXPECT_EQ(files::readAll("empty"), "");
  // The length is passed because a plain C string would end at the zero byte after "a".
  std::string binary("a\0b\xff", 4);
  writeFile(dir.file("first/binary"), binary);
  EXPECT_EQ(files::readAll("binary"), binary);
}

// A reader takes no more than it asked for: a longer file gives nothing, with a line that says so.
// A sparse file of 2 GiB stands for a huge packaged file (it takes no room on the disk).
TEST_F(FilesTest, ReadAllRefusesFilesLongerThanItsLimit) {
  writeFile(dir.file("first/ten"), "0123456789");
  LogCapture logs;
  EXPECT_EQ(files::readAll("ten", 10), "0123456789");
  // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with 9.
  EXPECT_EQ(files::readAll("ten", 9), std::nullopt);
  EXPECT_EQ(logs.countContaining("ten: larger than 9 bytes"), 1u);
  { std::ofstream huge(dir.file("first/huge"), std::ios::binary); }
  // size_t keeps the shift from overflowing an int, as 2 << 30 is 2147483648. The file has to
  // exist before it can be resized.
  fs::resize_file(dir.file("first/huge"), size_t{2} << 30);
  EXPECT_EQ(files::readAll("huge"), std::nullopt);
  EXPECT_EQ(logs.countContaining("huge: larger than 67108864 bytes"), 1u);
}

TEST_F(FilesTest, WriteAtomicallyReplacesTheFileAndLeavesNoTemporary) {
  for (bool durable : {true, false}) {
    SCOPED_TRACE(durable ? "durable" : "not waiting for the disk");
    files::setDurableWrites(durable);
    std::string target = dir.file(durable ? "out.bin" : "quick.bin");
    ASSERT_TRUE(files::writeAtomically(target, "old"));
    ASSERT_TRUE(files::writeAtomically(target, std::string(100000, 'n')));
    EXPECT_EQ(test::readFile(target), std::string(100000, 'n'));
  }
  files::setDurableWrites(true);
  // The four entries are first, second, out.bin and quick.bin; a temporary left behind would make
  // five.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 4);
}

TEST_F(FilesTest, FailedWriteIsLoggedAndReportsFalse) {
  LogCapture logs;
  EXPECT_FALSE(files::writeAtomically(dir.file("no/such/folder/out.bin"), "data"));
  EXPECT_EQ(logs.countContaining("no/such/folder/out.bin"), 1u);
}

TEST_F(FilesTest, WritableDirIsCreatedAndEndsWithASlash) {
  files::setWritableDir(dir.file("data/deeper"));
  EXPECT_EQ(files::writableDir(), dir.file("data/deeper") + "/");
  EXPECT_TRUE(fs::is_directory(dir.file("data/deeper")));
  // A slash already present is not doubled.
  files::setWritableDir(dir.file("data") + "/");
  EXPECT_EQ(files::writableDir(), dir.file("data") + "/");
}

}  // namespace
}  // namespace engine
