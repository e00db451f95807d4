/*
 * Tests the scrambled key-value store from both ends: through its typed save and load calls, and
 * by reading or planting raw entries in the settings store underneath. Names scramble the same way
 * each time so that an entry can be found again, while values get random filler letters. The key
 * is static state set by init, which takes it from two packaged files or falls back to a default.
 * It also limits length, since each byte of text uses one byte of key.
 */
#include <filesystem>
#include <random>
#include <stdexcept>

#include "app/build_settings.h"
#include "engine/io/files.h"
#include "engine/io/settings_store.h"
#include "service_test.h"
#include "services/userdata/quelto_user_data.h"
#include "zip_archive.h"

namespace {

const std::string kDefaultKey(build_settings::kDefaultScrambleKey);

// The documented name form: each byte XOR the key byte, as a signed number, then "O".
std::string nameFor(const std::string& key, const std::string& scrambleKey) {
  // Worked out here independently of the store's code, so that a change of the format cannot pass
  // unnoticed. A mixed byte of 0xF0 is written as "-16O". The key name must not be longer than the
  // scramble key, as the index is not checked.
  std::string out;
  for (size_t i = 0; i < key.size(); ++i) {
    auto mixed =
        static_cast<int8_t>(static_cast<uint8_t>(key[i]) ^ static_cast<uint8_t>(scrambleKey[i]));
    out += std::to_string(mixed) + "O";
  }
  return out;
}

engine::SettingsStore& store() { return engine::SettingsStore::instance(); }

std::string storedText(const std::string& name) { return store().getString(name, "<none>"); }

class UserDataTest : public ServiceTest {};

TEST_F(UserDataTest, ValuesOfEveryTypeReadBackWithTheDefaultKey) {
  // The fixture has already called init over an empty asset folder, which is why the default key
  // is in use.
  ASSERT_EQ(QueltoUserData::_raw, kDefaultKey);
  QueltoUserData::SaveStringData("resourcespath", "abc");
  QueltoUserData::SaveIntData("count", -1234);
  QueltoUserData::SaveFloatData("ratio", 2.5f);
  QueltoUserData::SaveBoolData("yes", true);
  QueltoUserData::SaveBoolData("no", false);
  EXPECT_EQ(QueltoUserData::LoadStringData("resourcespath", "x"), "abc");
  EXPECT_EQ(QueltoUserData::LoadIntData("count", 7), -1234);
  EXPECT_FLOAT_EQ(QueltoUserData::LoadFloatData("ratio", 0), 2.5f);
  EXPECT_TRUE(QueltoUserData::LoadBoolData("yes", false));
  EXPECT_FALSE(QueltoUserData::LoadBoolData("no", true));
}

TEST_F(UserDataTest, AbsentEntriesGiveTheDefault) {
  EXPECT_EQ(QueltoUserData::LoadStringData("absent", "dflt"), "dflt");
  EXPECT_EQ(QueltoUserData::LoadIntData("absent", 42), 42);
  EXPECT_FLOAT_EQ(QueltoUserData::LoadFloatData("absent", 1.25f), 1.25f);
  EXPECT_TRUE(QueltoUserData::LoadBoolData("absent", true));
  // Loading a default must not write it back as an entry.
  EXPECT_TRUE(settings().empty());
}

TEST_F(UserDataTest, NamesAreStableAndValuesVaryButNeitherIsPlain) {
  QueltoUserData::SaveStringData("resourcespath", "abc");
  std::string name = nameFor("resourcespath", kDefaultKey);
  ASSERT_EQ(settings().size(), 1u);
  ASSERT_TRUE(settings().contains(name));
  // Read from the settings store directly, because LoadStringData would return the unscrambled
  // text and hide the difference.
  std::string first = storedText(name);
  QueltoUserData::SaveStringData("resourcespath", "abc");
  ASSERT_EQ(settings().size(), 1u);
  std::string second = storedText(name);
  // Both texts unscramble to "abc" with the same key, so the difference lies in the filler letters
  // between the numbers.
  EXPECT_NE(first, second);
  EXPECT_EQ(name.find_first_not_of("-0123456789O"), std::string::npos);
  EXPECT_EQ(first.find("abc"), std::string::npos);
  EXPECT_EQ(QueltoUserData::_DecryptString(first), "abc");
  EXPECT_EQ(QueltoUserData::_DecryptString(second), "abc");
  // Value separators are filler letters from the first 41 of the alphabet.
  std::string allowed = QueltoUserData::_alphabets.substr(0, 41) + "-0123456789";
  EXPECT_EQ(first.find_first_not_of(allowed), std::string::npos);
}

TEST_F(UserDataTest, BytesWithTheTopBitSetAreNegativeNumbers) {
  // 0xD4 XOR the key's first letter has its top bit set.
  std::string plain(1, static_cast<char>(0xD4));
  // Passing true asks for the form used for names, with "O" after each number; false gives the
  // form for values, with filler letters.
  auto text = QueltoUserData::_EncryptString(plain, true);
  ASSERT_TRUE(text);
  auto expected = static_cast<int8_t>(0xD4 ^ static_cast<uint8_t>(kDefaultKey[0]));
  // Guards the test itself: if the key's first byte had its top bit set too, the mixed byte would
  // be positive and the case would prove nothing.
  ASSERT_LT(expected, 0);
  EXPECT_EQ(*text, std::to_string(expected) + "O");
  EXPECT_EQ(QueltoUserData::_DecryptString(*text), plain);
  // Accented letters and dashes take several bytes in UTF-8, all with the top bit set. The letters
  // after the escapes must not be hex digits, or the compiler would read them as part of the
  // number.
  std::string word = "Sel\xC3\xA9ra\xE2\x80\x94tamat";
  QueltoUserData::SaveStringData("word", word);
  EXPECT_EQ(QueltoUserData::LoadStringData("word", ""), word);
}

TEST_F(UserDataTest, BoolsAreTheWordTwiceAroundThreeFillerLetters) {
  for (bool value : {true, false}) {
    auto text = QueltoUserData::_EncryptBool(value);
    ASSERT_TRUE(text);
    std::string plain = QueltoUserData::_DecryptString(*text);
    std::string word = value ? "true" : "false";
    // For true that is 4 + 3 + 4 = 11 characters, for false 5 + 3 + 5 = 13.
    ASSERT_EQ(plain.size(), 2 * word.size() + 3) << plain;
    EXPECT_EQ(plain.substr(0, word.size()), word);
    EXPECT_EQ(plain.substr(word.size() + 3), word);
    for (char filler : plain.substr(word.size(), 3)) {
      EXPECT_NE(QueltoUserData::_alphabets.substr(0, 41).find(filler), std::string::npos);
    }
    EXPECT_EQ(QueltoUserData::_DecryptBool(*text), value);
  }
}

TEST_F(UserDataTest, UnscramblingOddTextNeverReadsPastTheKey) {
  struct Case {
    std::string text;
    size_t bytes;
  };
  std::string manyNumbers;
  // Three hundred closed numbers are more than the key has bytes, so the result has to stop at the
  // key's length.
  for (int i = 0; i < 300; ++i) manyNumbers += "12a";
  // A number yields a byte only once a separator closes it: "12" gives none, and "12a-3b7" gives
  // two because the 7 is left open. A sign or separator without digits gives none, and a number
  // too large for an integer still counts as one byte.
  for (const Case& c : std::vector<Case>{{"", 0},
                                         {"12", 0},
                                         {"-O", 0},
                                         {"OOO", 0},
                                         {"99999999999999999999O", 1},
                                         {"12a-3b7", 2},
                                         {manyNumbers, kDefaultKey.size()}}) {
    EXPECT_EQ(QueltoUserData::_DecryptString(c.text).size(), c.bytes) << c.text;
  }
  // Reading an integer takes the leading number, as in "+12abc", and gives 0 if there is none. A
  // value past the range of int stops at its upper end.
  EXPECT_EQ(QueltoUserData::_DecryptInt(*QueltoUserData::_EncryptString("99999999999", false)),
            2147483647);
  EXPECT_EQ(QueltoUserData::_DecryptInt(*QueltoUserData::_EncryptString("x12", false)), 0);
  EXPECT_EQ(QueltoUserData::_DecryptInt(*QueltoUserData::_EncryptString("+12abc", false)), 12);
}

TEST_F(UserDataTest, PlainEntriesAreReadAndCopiedIntoScrambledForm) {
  // These go in under their readable names, without passing through QueltoUserData.
  store().setString("resourcespath", "pack/");
  store().setInt("level", 3);
  store().setBool("seen", true);
  store().setFloat("speed", 0.75f);
  EXPECT_EQ(QueltoUserData::LoadStringData("resourcespath", ""), "pack/");
  EXPECT_EQ(QueltoUserData::LoadIntData("level", 0), 3);
  EXPECT_TRUE(QueltoUserData::LoadBoolData("seen", false));
  EXPECT_FLOAT_EQ(QueltoUserData::LoadFloatData("speed", 0), 0.75f);
  for (const char* key : {"resourcespath", "level", "seen", "speed"}) {
    EXPECT_TRUE(settings().contains(key)) << "the plain entry stays: " << key;
    EXPECT_TRUE(settings().contains(nameFor(key, kDefaultKey))) << key;
  }
  // The scrambled copy is what is read from now on.
  store().setString("resourcespath", "other/");
  EXPECT_EQ(QueltoUserData::LoadStringData("resourcespath", ""), "pack/");
}

TEST_F(UserDataTest, APlainEntryEqualToTheDefaultStoresNothing) {
  // The test above stores 3 and loads with the default 0, which makes a copy. Here the stored
  // value and the default are both 5, and no copy is made.
  store().setInt("level", 5);
  EXPECT_EQ(QueltoUserData::LoadIntData("level", 5), 5);
  EXPECT_FALSE(settings().contains(nameFor("level", kDefaultKey)));
}

TEST_F(UserDataTest, TextsLongerThanTheKeyAreRefused) {
  // One byte more than the key has nothing to be mixed with, so the whole text is refused rather
  // than cut. The limit holds for names and for values alike.
  std::string longText(kDefaultKey.size() + 1, 'a');
  QueltoUserData::SaveStringData(longText, "v");
  QueltoUserData::SaveStringData("k", longText);
  EXPECT_TRUE(settings().empty());
  EXPECT_EQ(QueltoUserData::LoadStringData(longText, "dflt"), "dflt");
  EXPECT_TRUE(app().logged("longer than the key"));
  // A text exactly as long as the key fits.
  std::string fits(kDefaultKey.size(), 'b');
  QueltoUserData::SaveStringData("k", fits);
  EXPECT_EQ(QueltoUserData::LoadStringData("k", ""), fits);
}

TEST_F(UserDataTest, UseBeforeInitFailsOnceThenWorks) {
  // The fixture has already set the key, so it is emptied to get back to the state before init.
  QueltoUserData::_raw.clear();
  EXPECT_THROW(
      {
        try {
          QueltoUserData::SaveIntData("k", 1);
        } catch (const std::invalid_argument& e) {
          // The message is checked while the exception is at hand, and it is then thrown on, since
          // EXPECT_THROW has to see it leave the block.
          EXPECT_STREQ(e.what(), "Belum di init");
          throw;
        }
      },
      std::invalid_argument);
  EXPECT_TRUE(app().logged("WARNING : Key Belum di set di awal"));
  EXPECT_TRUE(settings().empty());
  // No init is called in between: the failed call itself leaves a usable key behind, and only its
  // own value is lost.
  QueltoUserData::SaveIntData("k", 1);
  EXPECT_EQ(QueltoUserData::LoadIntData("k", 0), 1);
}

TEST_F(UserDataTest, GarbageUnderAScrambledNameGivesTheDefault) {
  std::string name = nameFor("resourcespath", kDefaultKey);
  // Loading is stricter than _DecryptString, which would still give a byte for "12O34". Here a
  // number left open at the end, a doubled sign or plain words make the whole entry invalid.
  for (const char* garbage : {"hello world", "12O34", "--5a", "12a3"}) {
    store().setString(name, garbage);
    EXPECT_EQ(QueltoUserData::LoadStringData("resourcespath", ""), "") << garbage;
  }
  EXPECT_TRUE(app().logged("is not scrambled text"));
}

// --- the packaged key ---

class PackagedKeyTest : public ServiceTest {
 protected:
  // Writes the archive as two files that init joins in this order. The fixture's own init ran
  // before they existed, so a test has to call init again afterwards.
  void package(const std::string& archive, size_t split) {
    ASSERT_TRUE(test_support::writeFile(assetsDir(), "internal/data/aadt.quelto",
                                        archive.substr(0, split)));
    ASSERT_TRUE(
        test_support::writeFile(assetsDir(), "internal/data/abdt.quelto", archive.substr(split)));
  }
  // Counts the lines that name the store, so a test can tell a silent fallback from a reported
  // one. Lines from earlier cases count too unless the events are cleared first.
  int keyLogLines() {
    int lines = 0;
    for (const auto& line : app().logLines()) {
      if (line.find("QueltoUserData") != std::string::npos) ++lines;
    }
    return lines;
  }
};

// Gives a repeatable pattern that steps by 37 and wraps at 256: from 200 it runs 200, 237, 18. As
// 37 is odd, no value returns within 256 bytes, so a piece taken from the wrong place does not
// match.
std::string bytesFrom(int start, size_t count) {
  std::string out;
  for (size_t i = 0; i < count; ++i) out += static_cast<char>((start + 37 * i) & 0xFF);
  return out;
}

// Bytes that no compression makes smaller.
std::string noise(size_t count) {
  // The fixed seed gives the same bytes on each run.
  std::mt19937 rng(3);
  std::string out(count, '\0');
  for (char& c : out) c = static_cast<char>(rng());
  return out;
}

TEST_F(PackagedKeyTest, TheKeyIsTheStartOfBothEntries) {
  std::string first = bytesFrom(1, 150);
  std::string second = bytesFrom(200, 10);
  std::string archive = test_support::zipArchive({{"a.bin", first}, {"b.bin", second}});
  package(archive, archive.size() / 2);
  QueltoUserData::init();
  // The second entry comes first: 3 bytes of it, then 100 of the first entry, 103 in all. What
  // follows in either entry is not used.
  EXPECT_EQ(QueltoUserData::_raw, second.substr(0, 3) + first.substr(0, 100));
  // Init leaves the joined archive in the writable directory, byte for byte the same as the one
  // that was split.
  EXPECT_EQ(engine::files::readAll(engine::files::writableDir() + "tbbt.zip"), archive);
  EXPECT_EQ(keyLogLines(), 0);

  QueltoUserData::SaveStringData("resourcespath", "abc");
  EXPECT_TRUE(settings().contains(nameFor("resourcespath", QueltoUserData::_raw)));
  EXPECT_EQ(QueltoUserData::LoadStringData("resourcespath", ""), "abc");
  // This fills the 103-byte key exactly. The next text has 104 characters and is not stored, so
  // its load gives the default.
  std::string longest(103, 'z');
  QueltoUserData::SaveStringData("k", longest);
  EXPECT_EQ(QueltoUserData::LoadStringData("k", ""), longest);
  QueltoUserData::SaveStringData("k2", longest + "z");
  EXPECT_EQ(QueltoUserData::LoadStringData("k2", "none"), "none");
}

TEST_F(PackagedKeyTest, UnusableKeyFilesFallBackToTheDefaultKeyWithOneLine) {
  // With 120 and 5 bytes the entries exceed the 100 and 3 that the key needs, so cutting off the
  // end is the only thing wrong in the first case.
  std::string good = test_support::zipArchive({{"a", bytesFrom(1, 120)}, {"b", bytesFrom(2, 5)}});
  struct Case {
    const char* what;
    std::string archive;
  };
  // The short entries miss by one byte, 99 of 100 and 2 of 3, to pin the exact limits. The last
  // archive holds 3 MiB that cannot shrink, so each half is about 1.5 MiB.
  for (const Case& c : std::vector<Case>{
           {"truncated", good.substr(0, good.size() - 30)},
           {"not an archive", std::string(400, 'x')},
           {"one entry", test_support::zipArchive({{"a", bytesFrom(1, 120)}})},
           {"first entry short",
            test_support::zipArchive({{"a", bytesFrom(1, 99)}, {"b", bytesFrom(2, 5)}})},
           {"second entry short",
            test_support::zipArchive({{"a", bytesFrom(1, 120)}, {"b", bytesFrom(2, 2)}})},
           {"empty", ""},
           {"halves over 1 MiB",
            test_support::zipArchive({{"a", noise(size_t{3} << 20)}, {"b", bytesFrom(2, 5)}})}}) {
    SCOPED_TRACE(c.what);
    // Drops the log lines of the case before, or the count of one below would grow with each case.
    app().host().clearEvents();
    package(c.archive, c.archive.size() / 2);
    QueltoUserData::init();
    EXPECT_EQ(QueltoUserData::_raw, kDefaultKey);
    EXPECT_EQ(keyLogLines(), 1);
    // The default key must also work after the failure, not merely be set.
    QueltoUserData::SaveBoolData("ok", true);
    EXPECT_TRUE(QueltoUserData::LoadBoolData("ok", false));
  }
}

TEST_F(PackagedKeyTest, OneMissingKeyFileUsesTheDefaultKeySilently) {
  // A single half counts as no packaged key at all: nothing is logged and no archive is written,
  // unlike the damaged pairs above.
  ASSERT_TRUE(test_support::writeFile(assetsDir(), "internal/data/aadt.quelto", "half"));
  QueltoUserData::init();
  EXPECT_EQ(QueltoUserData::_raw, kDefaultKey);
  EXPECT_EQ(keyLogLines(), 0);
  EXPECT_FALSE(engine::files::exists(engine::files::writableDir() + "tbbt.zip"));
}

TEST_F(PackagedKeyTest, AnUnwritableDirectoryUsesTheDefaultKey) {
  // This archive would give a usable key, so the fallback below comes from the failed write alone.
  std::string archive =
      test_support::zipArchive({{"a", bytesFrom(1, 120)}, {"b", bytesFrom(2, 5)}});
  package(archive, 10);
  // A directory in the archive's place: the archive cannot be written.
  std::filesystem::create_directories(engine::files::writableDir() + "tbbt.zip/inside");
  QueltoUserData::init();
  EXPECT_EQ(QueltoUserData::_raw, kDefaultKey);
  EXPECT_TRUE(app().logged("cannot write"));
}

}  // namespace
