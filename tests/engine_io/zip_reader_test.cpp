/*
 * Checks the reading of zip archives written to a temporary folder. The reader works as a cursor:
 * firstEntryData goes back to the start and nextEntryData moves on, so the order of calls decides
 * which entry comes back. Both give nullopt at the end and for an entry that cannot be read; the
 * captured log tells the two apart. Several bad archives are made by writing a good one and then
 * cutting or changing its bytes before it is opened.
 */
#include "engine/io/zip_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "test_support.h"

namespace engine {
namespace {

using test::LogCapture;
using test::readFile;
using test::TempDir;
using test::writeFile;

using test::writeZip;
using Entry = test::ZipEntry;

// The fixed seed gives the same bytes in each run, and a shorter result is a prefix of a longer
// one. Such bytes hardly compress.
std::string randomBytes(size_t n) {
  std::mt19937 rng(7);
  std::string out(n, '\0');
  for (char& c : out) c = static_cast<char>(rng());
  return out;
}

class ZipReaderTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Built from dir, which must stay declared above it because members are initialised in that
  // order.
  std::string path = dir.file("archive.zip");
  LogCapture logs;
};

TEST_F(ZipReaderTest, ReadsTheEntriesInOrder) {
  // The large entry spans several read buffers.
  std::string large = randomBytes(100000);
  writeZip(path, {{"a.txt", std::string(150, 'a')}, {"b.bin", large, false}, {"c", ""}});
  auto zip = ZipReader::open(path);
  ASSERT_NE(zip, nullptr);
  EXPECT_EQ(zip->firstEntryData(), std::string(150, 'a'));
  EXPECT_EQ(zip->nextEntryData(), large);
  EXPECT_EQ(zip->nextEntryData(), "");
  EXPECT_EQ(zip->nextEntryData(), std::nullopt);
  EXPECT_EQ(zip->firstEntryData(), std::string(150, 'a'));
  EXPECT_TRUE(logs.lines().empty());
}

// 16 MiB of zeros deflate to 16 KiB: the reader inflates no more than it is asked for.
TEST_F(ZipReaderTest, AnEntryIsInflatedOnlyAsFarAsItsReaderAsks) {
  const std::string zeros(size_t{16} << 20, '\0');
  writeZip(path, {{"big", zeros}, {"small", "abc"}});
  auto zip = ZipReader::open(path);
  ASSERT_NE(zip, nullptr);
  EXPECT_EQ(zip->firstEntryData(100), std::string(100, '\0'));
  // The next entry is found although most of the first one was left unread.
  EXPECT_EQ(zip->nextEntryData(3), "abc");
  EXPECT_EQ(zip->firstEntryData(0), "");
  EXPECT_EQ(zip->nextEntryData(1000), "abc") << "a shorter entry comes whole";
  EXPECT_TRUE(logs.lines().empty());
}

TEST_F(ZipReaderTest, OneEntryArchiveHasNoNextEntry) {
  writeZip(path, {{"only", "data"}});
  auto zip = ZipReader::open(path);
  ASSERT_NE(zip, nullptr);
  EXPECT_EQ(zip->firstEntryData(), "data");
  EXPECT_EQ(zip->nextEntryData(), std::nullopt);
}

TEST_F(ZipReaderTest, UnreadableArchivesAreReportedAndGiveNoReader) {
  writeZip(path, {{"first", std::string(4000, 'x')}, {"second", "abc"}});
  std::string whole = readFile(path);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"truncated", whole.substr(0, whole.size() / 2)},
      {"garbage", randomBytes(5000)},
      {"empty", ""},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    logs.clear();
    std::string file = dir.file(name + ".zip");
    writeFile(file, bytes);
    EXPECT_EQ(ZipReader::open(file), nullptr);
    EXPECT_EQ(logs.countContaining(file), 1u);
  }
  logs.clear();
  EXPECT_EQ(ZipReader::open(dir.file("missing.zip")), nullptr);
  EXPECT_EQ(logs.countContaining("missing.zip"), 1u);
}

// Whatever the point of the cut, the reader gives the right data or none, never other bytes.
TEST_F(ZipReaderTest, EveryTruncationGivesTheRightDataOrNone) {
  const std::string first(4000, 'x');
  writeZip(path, {{"first", first}, {"second", "abc"}});
  std::string whole = readFile(path);
  for (size_t n = 0; n < whole.size(); ++n) {
    SCOPED_TRACE(n);
    writeFile(path, whole.substr(0, n));
    auto zip = ZipReader::open(path);
    if (!zip) continue;
    // A missing value is replaced by the expected one, so the check fails only on wrong data.
    EXPECT_EQ(zip->firstEntryData().value_or(first), first);
    EXPECT_EQ(zip->nextEntryData().value_or("abc"), "abc");
  }
}

TEST_F(ZipReaderTest, DamagedEntryDataIsReportedAndGivesNoData) {
  std::string payload = "the key material of this entry";
  // Stored uncompressed, so the payload can be found as it stands in the file.
  writeZip(path, {{"stored", payload, false}, {"next", "ok"}});
  std::string bytes = readFile(path);
  size_t at = bytes.find(payload);
  ASSERT_NE(at, std::string::npos);
  // Turns the space at index 3 into a zero byte. The length stays the same and nothing is
  // inflated, so the entry's checksum is what gives the damage away.
  bytes[at + 3] ^= 0x20;
  writeFile(path, bytes);
  auto zip = ZipReader::open(path);
  ASSERT_NE(zip, nullptr);
  EXPECT_EQ(zip->firstEntryData(), std::nullopt);
  EXPECT_EQ(logs.countContaining("damaged"), 1u);
  // One bad entry does not stop the walk.
  EXPECT_EQ(zip->nextEntryData(), "ok");
}

TEST_F(ZipReaderTest, AnEncryptedEntryIsReportedAndGivesNoData) {
  // Only the first entry has a password, and the reader is never given it.
  writeZip(path, {{"locked", "secret", true, "pass"}, {"open", "plain"}});
  auto zip = ZipReader::open(path);
  ASSERT_NE(zip, nullptr);
  EXPECT_EQ(zip->firstEntryData(), std::nullopt);
  EXPECT_EQ(logs.countContaining("encrypted"), 1u);
  EXPECT_EQ(zip->nextEntryData(), "plain");
}

}  // namespace
}  // namespace engine
