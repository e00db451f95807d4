/*
 * Drives the settings store through real files: set values, open the same path again, and compare
 * what comes back with the file and the log. The store is a single instance for the process, so
 * each test first opens a path in its own scratch folder, which replaces the entries left by the
 * test before. Setters save at once, so the file can be inspected right after them. Files that
 * cannot be used are moved aside to a .bad name, and a save that fails leaves the values in
 * memory.
 */
#include "engine/io/settings_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::readFile;
using test::TempDir;
using test::writeFile;

// Members are built in the order they are declared, and path is made from dir, so dir has to stay
// above it.
class SettingsStoreTest : public ::testing::Test {
 protected:
  SettingsStore& store = SettingsStore::instance();
  TempDir dir;
  std::string path = dir.file("settings.json");
};

TEST_F(SettingsStoreTest, ValuesSurviveAReopen) {
  store.open(path);
  // A key that is not stored gives the default passed by the caller.
  EXPECT_TRUE(store.getBool("MUSIC", true));
  EXPECT_EQ(store.getInt("level", 7), 7);
  store.setBool("MUSIC", false);
  store.setInt("level", -3);
  store.setFloat("volume", 0.1f);
  store.setString("name", "Bayu \xc3\xa9");
  store.setString("empty", "");

  // Opening the path again drops the values in memory, so the checks below see only what reached
  // the file.
  store.open(path);
  EXPECT_FALSE(store.getBool("MUSIC", true));
  EXPECT_EQ(store.getInt("level", 7), -3);
  // The comparison is exact: the decimal text in the file must turn back into the very same float.
  EXPECT_EQ(store.getFloat("volume", 1), 0.1f);
  EXPECT_EQ(store.getString("name", "x"), "Bayu \xc3\xa9");
  // A stored empty string is a value of its own and does not fall back to the default.
  EXPECT_EQ(store.getString("empty", "x"), "");
  EXPECT_EQ(store.getString("absent", "x"), "x");
  EXPECT_TRUE(SettingsStore::fileLoads(path));
}

TEST_F(SettingsStoreTest, EntriesHaveTheTraceShape) {
  store.open(path);
  store.setBool("MUSIC", true);
  store.setFloat("f", 0.5f);
  store.setString("s", "t");
  nlohmann::json expected = {{"MUSIC", {{"type", "bool"}, {"value", true}}},
                             {"f", {{"type", "float"}, {"value", 0.5}}},
                             {"s", {{"type", "string"}, {"value", "t"}}}};
  EXPECT_EQ(store.entries(), expected);
  // The file holds the same shape as entries(), a type and a value under each key.
  EXPECT_EQ(nlohmann::json::parse(readFile(path)), expected);
}

TEST_F(SettingsStoreTest, DefaultsToTheWritableDir) {
  files::setWritableDir(dir.file("data"));
  store.open(files::writableDir() + "settings.json");
  store.setInt("n", 1);
  EXPECT_TRUE(SettingsStore::fileLoads(dir.file("data/settings.json")));
  // A file that does not exist does not count as one that loads.
  EXPECT_FALSE(SettingsStore::fileLoads(dir.file("absent.json")));
}

TEST_F(SettingsStoreTest, FloatsThatJsonCannotHoldStillRoundTrip) {
  store.open(path);
  // JSON has no number for NaN or infinity, so the store needs another way to write them. NaN is
  // unequal even to itself, hence the isnan check below.
  store.setFloat("nan", NAN);
  store.setFloat("inf", -INFINITY);
  store.open(path);
  EXPECT_TRUE(std::isnan(store.getFloat("nan", 0)));
  EXPECT_EQ(store.getFloat("inf", 0), -INFINITY);
}

TEST_F(SettingsStoreTest, TypedGettersConvertOtherTypes) {
  store.open(path);
  store.setInt("int", 12);
  store.setBool("bool", true);
  store.setFloat("float", 2.5f);
  store.setString("digits", "42");
  store.setString("true", "true");
  store.setString("word", "abc");

  EXPECT_EQ(store.getString("int", ""), "12");
  EXPECT_EQ(store.getString("bool", ""), "true");
  EXPECT_EQ(store.getString("float", ""), "2.5");
  EXPECT_EQ(store.getInt("bool", 0), 1);
  // The conversion to int loses the fraction: 2.5 reads as 2.
  EXPECT_EQ(store.getInt("float", 0), 2);
  EXPECT_EQ(store.getInt("digits", 0), 42);
  // Text that is not a number gives the default instead of 0.
  EXPECT_EQ(store.getInt("word", -1), -1);
  EXPECT_EQ(store.getFloat("int", 0), 12.0f);
  EXPECT_EQ(store.getFloat("word", -1), -1.0f);
  EXPECT_TRUE(store.getBool("int", false));
  EXPECT_TRUE(store.getBool("true", false));
  // Asked with both defaults, because one alone could not tell the default from a fixed answer.
  EXPECT_TRUE(store.getBool("word", true));
  EXPECT_FALSE(store.getBool("word", false));
}

// The name becomes part of the test's name, where GoogleTest allows only letters, digits and
// underscores. The content ends at its first zero byte.
struct CorruptCase {
  const char* name;
  const char* content;
};

class CorruptSettingsTest : public SettingsStoreTest,
                            public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptSettingsTest, IsReportedOnceKeptAsideAndTheStoreStartsEmpty) {
  writeFile(path, GetParam().content);
  LogCapture logs;
  store.open(path);
  EXPECT_EQ(logs.countContaining(path), 1u);
  // The damaged bytes are kept unchanged under the new name.
  EXPECT_EQ(readFile(path + ".bad"), GetParam().content);
  EXPECT_EQ(store.entries(), nlohmann::json::object());
  EXPECT_EQ(store.getInt("level", 9), 9);

  // The store stays usable: this save puts a new file at the freed path.
  store.setInt("level", 2);
  store.open(path);
  EXPECT_EQ(store.getInt("level", 9), 2);
  // Still the one line from the first opening, so the new file loaded without complaint.
  EXPECT_EQ(logs.lines().size(), 1u);
}

// The cases run from bytes that are not JSON, through JSON of the wrong shape, to values that do
// not suit their type. 4294967296 is 2 to the power 32, which a 32-bit int cannot hold and which
// would become 0 if simply cut down.
INSTANTIATE_TEST_SUITE_P(
    Files, CorruptSettingsTest,
    ::testing::Values(
        CorruptCase{"Garbage", "\x89\x01garbage"}, CorruptCase{"Empty", ""},
        CorruptCase{"Truncated", R"({"MUSIC": {"type": "bool", "val)"},
        CorruptCase{"NotAnObject", "[1, 2]"}, CorruptCase{"EntryNotAnObject", R"({"MUSIC": true})"},
        CorruptCase{"MissingValue", R"({"MUSIC": {"type": "bool"}})"},
        CorruptCase{"UnknownType", R"({"MUSIC": {"type": "colour", "value": 1}})"},
        CorruptCase{"ValueOfAnotherType", R"({"MUSIC": {"type": "bool", "value": "yes"}})"},
        CorruptCase{"IntOutOfRange", R"({"n": {"type": "int", "value": 4294967296}})"},
        CorruptCase{"FloatForInt", R"({"n": {"type": "int", "value": 1.5}})"}),
    [](const auto& info) { return std::string(info.param.name); });

// What must not be read as settings: it would block (a FIFO nobody writes), never end (a link to
// /dev/zero) or fill the memory. Each is set aside like a damaged file, without blocking.
TEST_F(SettingsStoreTest, ASpecialOrHugeFileInItsPlaceIsSetAside) {
  struct Case {
    std::string name;
    std::function<void()> make;
    std::string why;
  };
  // The last file is one byte over the limit: 4 * 1048576 + 1 = 4194305 bytes.
  const Case cases[] = {
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "not a regular file"},
      {"link to a device", [&] { fs::create_symlink("/dev/zero", path); }, "not a regular file"},
      {"folder", [&] { fs::create_directory(path); }, "not a regular file"},
      {"over 4 MiB", [&] { writeFile(path, std::string((size_t{4} << 20) + 1, ' ')); },
       "larger than 4194304 bytes"},
  };
  for (const Case& c : cases) {
    // Clears what the previous round left. An old .bad file would push the next one to .bad.1 and
    // the expected log line would not match. remove_all also copes with the folder case, and
    // removes a link without touching its target.
    fs::remove_all(path);
    fs::remove_all(path + ".bad");
    c.make();
    LogCapture logs;
    store.open(path);
    EXPECT_EQ(logs.countContaining(c.why + "); kept as " + path + ".bad"), 1u) << c.name;
    // symlink_status looks at the name itself; a plain exists would follow a link to its target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << c.name;
    EXPECT_EQ(store.entries(), nlohmann::json::object()) << c.name;
    store.setBool("MUSIC", false);
    store.open(path);
    EXPECT_FALSE(store.getBool("MUSIC", true)) << c.name << ": a new file is written";
  }
  EXPECT_TRUE(fs::is_character_file("/dev/zero")) << "the link went aside, not the device";
}

// A write killed half-way leaves its temporary file; the next opening removes those whose writer
// has ended, and only those.
TEST_F(SettingsStoreTest, OpeningRemovesTheTemporariesOfEndedWriters) {
  const pid_t ended = ::fork();
  // _exit ends the child at once, without running the exit handlers or flushing the buffers it
  // inherited from the test process.
  if (ended == 0) ::_exit(0);
  ASSERT_GT(ended, 0);
  // Until it is waited for, an ended child still holds its process id and could pass for a living
  // writer.
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
  const std::string gone = std::to_string(ended);
  // The parent of the test process serves as a writer that is still running.
  const std::string living = std::to_string(::getppid());
  const std::vector<std::string> removed = {".settings.json.tmp-" + gone + "-0",
                                            ".settings.json.tmp-" + gone + "-17"};
  // These stay for different reasons: the writer is alive, "x" is no process id, the temporary
  // belongs to another settings file, and a .bad file is not a temporary.
  const std::vector<std::string> kept = {".settings.json.tmp-" + living + "-0",
                                         ".settings.json.tmp-x-0", ".other.json.tmp-" + gone + "-0",
                                         "settings.json.bad"};
  for (const auto& name : removed) writeFile(dir.file(name), "{");
  for (const auto& name : kept) writeFile(dir.file(name), "{");
  LogCapture logs;
  store.open(path);
  for (const auto& name : removed) EXPECT_FALSE(fs::exists(dir.file(name))) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir.file(name))) << name;
  EXPECT_EQ(logs.countContaining("removed 2 temporary files of " + path), 1u);
}

TEST_F(SettingsStoreTest, AnEarlierBadFileIsNotOverwritten) {
  writeFile(path + ".bad", "first bad");
  writeFile(path, "second bad");
  LogCapture logs;
  store.open(path);
  // With .bad taken, the new file gets a number, so the earlier evidence is not lost.
  EXPECT_EQ(readFile(path + ".bad"), "first bad");
  EXPECT_EQ(readFile(path + ".bad.1"), "second bad");
  EXPECT_EQ(logs.countContaining(path + ".bad.1"), 1u);
}

// Root ignores permission bits, so a read-only folder cannot be made for it.
bool folderIsReallyReadOnly(const std::string& folder) {
  std::string probe = folder + "/probe";
  // Tries to create a file instead of reading the mode bits, since only the attempt shows what
  // this user may do. A probe that succeeds is removed again.
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
  if (fd < 0) return true;
  ::close(fd);
  ::unlink(probe.c_str());
  return false;
}

TEST_F(SettingsStoreTest, AFailedWriteKeepsTheOldFileAndTheValuesInMemory) {
  store.open(path);
  store.setInt("level", 1);
  std::string saved = readFile(path);
  // Without write permission no file can be created or renamed in the folder, while the old one
  // can still be read.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  if (!folderIsReallyReadOnly(dir.path())) {
    // The skip leaves the test before the permissions are restored; the destructor of TempDir adds
    // them back before it deletes the folder.
    GTEST_SKIP() << "permission bits do not apply to this user";
  }
  LogCapture logs;
  store.setInt("level", 2);
  store.setString("name", "x");
  fs::permissions(dir.path(), fs::perms::owner_all);
  // Each setter tries a save of its own, so two changes give two lines.
  EXPECT_EQ(logs.countContaining("settings: " + path + " not saved"), 2u);
  EXPECT_EQ(store.getInt("level", 0), 2);
  EXPECT_EQ(store.getString("name", ""), "x");
  // The file still has the bytes from before the failed saves, with level 1, while memory has
  // level 2.
  EXPECT_EQ(readFile(path), saved);
}

TEST_F(SettingsStoreTest, AFailedWriteToAMissingFolderKeepsTheValuesInMemory) {
  std::string elsewhere = dir.file("gone/settings.json");
  store.open(elsewhere);
  // Capturing starts after the opening, so only the failed save is counted.
  LogCapture logs;
  store.setBool("MUSIC", false);
  EXPECT_EQ(logs.countContaining("settings: " + elsewhere + " not saved"), 1u);
  EXPECT_FALSE(store.getBool("MUSIC", true));
}

}  // namespace
}  // namespace engine
