#include "engine/io/settings_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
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

class SettingsStoreTest : public ::testing::Test {
 protected:
  SettingsStore& store = SettingsStore::instance();
  TempDir dir;
  std::string path = dir.file("settings.json");
};

TEST_F(SettingsStoreTest, ValuesSurviveAReopen) {
  store.open(path);
  EXPECT_TRUE(store.getBool("MUSIC", true));
  EXPECT_EQ(store.getInt("level", 7), 7);
  store.setBool("MUSIC", false);
  store.setInt("level", -3);
  store.setFloat("volume", 0.1f);
  store.setString("name", "Bayu \xc3\xa9");
  store.setString("empty", "");

  store.open(path);
  EXPECT_FALSE(store.getBool("MUSIC", true));
  EXPECT_EQ(store.getInt("level", 7), -3);
  EXPECT_EQ(store.getFloat("volume", 1), 0.1f);
  EXPECT_EQ(store.getString("name", "x"), "Bayu \xc3\xa9");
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
  EXPECT_EQ(nlohmann::json::parse(readFile(path)), expected);
}

TEST_F(SettingsStoreTest, DefaultsToTheWritableDir) {
  files::setWritableDir(dir.file("data"));
  store.open(files::writableDir() + "settings.json");
  store.setInt("n", 1);
  EXPECT_TRUE(SettingsStore::fileLoads(dir.file("data/settings.json")));
  EXPECT_FALSE(SettingsStore::fileLoads(dir.file("absent.json")));
}

TEST_F(SettingsStoreTest, FloatsThatJsonCannotHoldStillRoundTrip) {
  store.open(path);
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
  EXPECT_EQ(store.getInt("float", 0), 2);
  EXPECT_EQ(store.getInt("digits", 0), 42);
  EXPECT_EQ(store.getInt("word", -1), -1);
  EXPECT_EQ(store.getFloat("int", 0), 12.0f);
  EXPECT_EQ(store.getFloat("word", -1), -1.0f);
  EXPECT_TRUE(store.getBool("int", false));
  EXPECT_TRUE(store.getBool("true", false));
  EXPECT_TRUE(store.getBool("word", true));
  EXPECT_FALSE(store.getBool("word", false));
}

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
  EXPECT_EQ(readFile(path + ".bad"), GetParam().content);
  EXPECT_EQ(store.entries(), nlohmann::json::object());
  EXPECT_EQ(store.getInt("level", 9), 9);

  store.setInt("level", 2);
  store.open(path);
  EXPECT_EQ(store.getInt("level", 9), 2);
  EXPECT_EQ(logs.lines().size(), 1u);
}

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

TEST_F(SettingsStoreTest, AnEarlierBadFileIsNotOverwritten) {
  writeFile(path + ".bad", "first bad");
  writeFile(path, "second bad");
  LogCapture logs;
  store.open(path);
  EXPECT_EQ(readFile(path + ".bad"), "first bad");
  EXPECT_EQ(readFile(path + ".bad.1"), "second bad");
  EXPECT_EQ(logs.countContaining(path + ".bad.1"), 1u);
}

// Root ignores permission bits, so a read-only folder cannot be made for it.
bool folderIsReallyReadOnly(const std::string& folder) {
  std::string probe = folder + "/probe";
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
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  if (!folderIsReallyReadOnly(dir.path())) {
    GTEST_SKIP() << "permission bits do not apply to this user";
  }
  LogCapture logs;
  store.setInt("level", 2);
  store.setString("name", "x");
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_EQ(logs.countContaining("settings: " + path + " not saved"), 2u);
  EXPECT_EQ(store.getInt("level", 0), 2);
  EXPECT_EQ(store.getString("name", ""), "x");
  EXPECT_EQ(readFile(path), saved);
}

TEST_F(SettingsStoreTest, AFailedWriteToAMissingFolderKeepsTheValuesInMemory) {
  std::string elsewhere = dir.file("gone/settings.json");
  store.open(elsewhere);
  LogCapture logs;
  store.setBool("MUSIC", false);
  EXPECT_EQ(logs.countContaining("settings: " + elsewhere + " not saved"), 1u);
  EXPECT_FALSE(store.getBool("MUSIC", true));
}

}  // namespace
}  // namespace engine
