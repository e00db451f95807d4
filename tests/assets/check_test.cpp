// The check tool against a small pack with known faults.
#include "check.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "image_io.h"
#include "manifest.h"
#include "ogg_writer.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty pack folder with gfx and sfx in it, and removes it afterwards. The
// helpers write real files below dir_, so checkPack runs on a pack on disk; a test that needs more
// folders makes them itself.
class CheckTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps runs of several checkouts on one machine apart.
    dir_ = fs::temp_directory_path() /
           ("nolu-check-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(getpid()));
    // An interrupted run can leave its folder behind and process ids are reused, so old files are
    // cleared before they can change a result.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "gfx");
    fs::create_directories(dir_ / "sfx");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes a blank picture, since only its size and format matter here. The format follows the
  // flag and not the file name, which lets a test store PNG data under a JPEG name.
  void picture(const std::string& file, int w, int h, bool jpeg = false) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (jpeg)
      assetgen::writeJpeg(s, dir_ / file, 80);
    else
      assetgen::writePng(s, dir_ / file);
    cairo_surface_destroy(s);
  }
  void bytes(const std::string& file, const std::string& content) {
    // The temporary stream closes at the end of the statement, so the content is written out
    // before checkPack reads the file.
    std::ofstream(dir_ / file, std::ios::binary) << content;
  }
  // The folder the helpers write into. A test may point it elsewhere for a while but must set it
  // back, because TearDown deletes whatever it names at the end.
  fs::path dir_;
};

// A one-second tone of the given loudness.
std::vector<float> toneAt(double lufs) {
  // A sine's mean power lies 3.01 dB under its peak, and at 997 Hz a full-scale tone on one
  // channel reads -3.01 LUFS. For -18 LUFS the amplitude is 10^(-14.99 / 20), about 0.178.
  const double amplitude = std::pow(10.0, (lufs + 3.01) / 20);
  std::vector<float> out(assetgen::kSampleRate);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<float>(amplitude * std::sin(2 * M_PI * 997 * i / assetgen::kSampleRate));
  return out;
}

// Good.png, Photo.jpg and beep.ogg are meant to pass the checks the first test looks at; each
// other entry has one fault. The order matters, because that test reads the undecodable files by
// index in the order listed here.
const char* kManifest = R"({"files": [
  {"file": "gfx/Good.png", "size": [20, 10], "make": "panel"},
  {"file": "gfx/Photo.jpg", "size": [16, 16], "make": "backdrop"},
  {"file": "gfx/Small.png", "size": [20, 10], "make": "panel"},
  {"file": "gfx/Gone.png", "size": [5, 5], "make": "panel"},
  {"file": "gfx/Fake.jpg", "size": [8, 8], "make": "backdrop"},
  {"file": "gfx/Broken.png", "size": [8, 8], "make": "panel"},
  {"file": "sfx/beep.ogg", "make": "effect"},
  {"file": "sfx/noise.ogg", "make": "effect"},
  {"file": "sfx/long.ogg", "make": "narration", "max_seconds": 0.5}
]})";

// Builds one file for each entry except Gone.png and expects each fault in its own list. Loudness
// is not looked at here, so constant samples will do for the sounds.
TEST_F(CheckTool, ListsMissingMisSizedAndUndecodableFiles) {
  picture("gfx/Good.png", 20, 10);
  picture("gfx/Photo.jpg", 16, 16, true);
  // One point too narrow, so a size check with any tolerance would let it through and fail the
  // test.
  picture("gfx/Small.png", 19, 10);
  picture("gfx/Fake.jpg", 8, 8);  // a PNG under a JPEG name
  // The PNG signature is right but no picture follows, so looking at the first bytes alone would
  // not catch it.
  bytes("gfx/Broken.png", "\x89PNG\r\n\x1a\n but nothing after");
  assetgen::writeOgg(std::vector<float>(2205, 0.1f), dir_ / "sfx/beep.ogg", "beep");
  bytes("sfx/noise.ogg", "OggS not really");
  // 22050 samples last one second, twice the max_seconds of 0.5 in the manifest; the 2205 samples
  // of beep.ogg last a tenth of that.
  assetgen::writeOgg(std::vector<float>(22050, 0.1f), dir_ / "sfx/long.ogg", "long");

  const auto report = assetgen::checkPack(assetgen::Manifest::parse(kManifest), dir_);
  EXPECT_FALSE(report.ok());
  EXPECT_EQ(report.missing, std::vector<std::string>{"gfx/Gone.png"});
  ASSERT_EQ(report.wrongSize.size(), 1u);
  EXPECT_EQ(report.wrongSize[0], "gfx/Small.png: 19 x 10, expected 20 x 10");
  ASSERT_EQ(report.undecodable.size(), 3u);
  // rfind(name, 0) == 0 means that the message starts with the name. The reason after it is left
  // open, so its wording can change without breaking the test.
  EXPECT_EQ(report.undecodable[0].rfind("gfx/Fake.jpg", 0), 0u);
  EXPECT_EQ(report.undecodable[1].rfind("gfx/Broken.png", 0), 0u);
  EXPECT_EQ(report.undecodable[2].rfind("sfx/noise.ogg", 0), 0u);
  ASSERT_EQ(report.tooLong.size(), 1u);
  EXPECT_EQ(report.tooLong[0].rfind("sfx/long.ogg", 0), 0u);
}

TEST_F(CheckTool, AcceptsACompletePack) {
  const char* manifest = R"({"files": [{"file": "gfx/Good.png", "size": [20, 10], "make": "panel"},
                                       {"file": "sfx/beep.ogg", "make": "effect"}]})";
  picture("gfx/Good.png", 20, 10);
  // The whole report has to be ok here, so the sound is a tone at -18 LUFS, the level an effect
  // wants, and not a block of constant samples.
  assetgen::writeOgg(toneAt(-18), dir_ / "sfx/beep.ogg", "beep");
  EXPECT_TRUE(assetgen::checkPack(assetgen::Manifest::parse(manifest), dir_).ok());
}

// A studio's folder over a generated pack: the first that holds a file wins, and the studio's
// files are named; the studio's own faults are the pack's faults.
TEST_F(CheckTool, ChecksAStudiosFolderLaidOverThePack) {
  const char* manifest = R"({"files": [
    {"file": "gfx/Good.png", "size": [20, 10], "make": "panel"},
    {"file": "gfx/Eyes.png", "size": [20, 10], "make": "eyes_sheet", "cells": [10, 10, 2]},
    {"file": "gfx/Mouth.png", "size": [21, 10], "make": "mouth_sheet", "cells": [10, 10, 2]},
    {"file": "sfx/line.ogg", "make": "narration", "max_seconds": 0.5}]})";
  // The helpers write below dir_, so it is pointed at the studio's folder while those files are
  // made; pack and studio keep both paths for the check.
  const fs::path pack = dir_;
  picture("gfx/Good.png", 19, 10);  // the generated one is wrong; the studio's mends it
  picture("gfx/Eyes.png", 20, 10);
  picture("gfx/Mouth.png", 21, 10);  // a sheet its cells do not tile, from the pack itself
  assetgen::writeOgg(std::vector<float>(2205, 0.1f), dir_ / "sfx/line.ogg", "line");
  dir_ = pack.string() + "-studio";
  fs::create_directories(dir_ / "gfx");
  fs::create_directories(dir_ / "sfx");
  picture("gfx/Good.png", 20, 10);
  picture("gfx/Eyes.png", 30, 10);  // the studio's sheet has a third cell the scenes never show
  picture("gfx/Godo.png", 20, 10);  // a misspelt name: used by nothing
  assetgen::writeOgg(std::vector<float>(22050, 0.1f), dir_ / "sfx/line.ogg", "line");
  const fs::path studio = dir_;
  // From here TearDown will remove the pack again, and the studio's folder is left to the last
  // line of this test.
  dir_ = pack;

  const auto report =
      assetgen::checkPack(assetgen::Manifest::parse(manifest), {studio.string(), pack.string()});
  // The list follows the manifest's order. Mouth.png is not in it because the studio's folder has
  // none and the pack's own is used.
  EXPECT_EQ(report.fromOverlay,
            (std::vector<std::string>{"gfx/Good.png (from " + studio.string() + "/)",
                                      "gfx/Eyes.png (from " + studio.string() + "/)",
                                      "sfx/line.ogg (from " + studio.string() + "/)"}));
  EXPECT_EQ(report.unused, std::vector<std::string>{studio.string() + "/gfx/Godo.png"});
  EXPECT_TRUE(report.missing.empty());
  // Good.png is not listed although the pack's copy is 19 wide: the studio's copy of 20 is the one
  // measured. Mouth.png is not listed either, since 21 x 10 is just what its entry asks for.
  EXPECT_EQ(report.wrongSize, std::vector<std::string>{"gfx/Eyes.png: 30 x 10, expected 20 x 10"});
  // Size and cells are checked apart. Two cells of 10 x 10 need a sheet of 20 x 10, so Mouth.png
  // fails here with the right size, and Eyes.png, 30 wide, fails both checks.
  EXPECT_EQ(report.wrongSheet,
            (std::vector<std::string>{"gfx/Eyes.png: 30 x 10 is not 2 cells of 10 x 10",
                                      "gfx/Mouth.png: 21 x 10 is not 2 cells of 10 x 10"}));
  EXPECT_EQ(report.tooLong, std::vector<std::string>{"sfx/line.ogg: 1.00 s, at most 0.50 s"});
  // TearDown knows only dir_. The checks above are EXPECTs, which do not leave the test when they
  // fail, so this line is still reached.
  fs::remove_all(studio);
}

// Expects three complaints: an effect too loud, a silent sound, and a narration too close to the
// music of its page. The music entries name their pages, which is how a bed is paired with a
// narration.
TEST_F(CheckTool, NamesSoundsOffTheirLoudnessAndNarrationTooCloseToItsPage) {
  const char* manifest = R"({"files": [
    {"file": "voice_id/1_1.ogg", "make": "narration", "page": 1, "line": 1},
    {"file": "voice_id/2_1.ogg", "make": "narration", "page": 2, "line": 1},
    {"file": "sfx/bed1.ogg", "make": "music", "loop": true, "pages": [1]},
    {"file": "sfx/bed2.ogg", "make": "music", "loop": true, "pages": [2]},
    {"file": "sfx/boom.ogg", "make": "effect"},
    {"file": "sfx/hush.ogg", "make": "speech"},
    {"file": "sfx/fine.ogg", "make": "speech"}
  ]})";
  fs::create_directories(dir_ / "voice_id");
  // Each within its own tolerance, but page 1's narration only 9.7 LU over its background.
  const std::pair<const char*, double> sounds[] = {
      {"voice_id/1_1.ogg", -16.8}, {"voice_id/2_1.ogg", -16}, {"sfx/bed1.ogg", -26.5},
      {"sfx/bed2.ogg", -28},       {"sfx/boom.ogg", -10},     {"sfx/fine.ogg", -18.5}};
  // boom.ogg is 8 LU over the -18 an effect wants, and fine.ogg is half a unit under its target,
  // within the 2 allowed. Page 2 has 28 - 16 = 12 LU between voice and bed and must draw no
  // complaint.
  for (const auto& [file, lufs] : sounds) assetgen::writeOgg(toneAt(lufs), dir_ / file, file);
  // Silence has no finite loudness, so this file takes a path of its own in the report and gets a
  // word in place of a number.
  assetgen::writeOgg(std::vector<float>(4410, 0.0f), dir_ / "sfx/hush.ogg", "hush");

  const auto report = assetgen::checkPack(assetgen::Manifest::parse(manifest), dir_);
  // The level is measured on the written file, so it is compared within 0.3 and not exactly.
  EXPECT_NEAR(report.loudness.at("sfx/boom.ogg"), -10, 0.3);
  EXPECT_NEAR(report.loudness.at("voice_id/1_1.ogg"), -16.8, 0.3);
  // The order is fixed: single files first, as the manifest lists them, then the comparison by
  // page. An ASSERT is used because the lines below index the list.
  ASSERT_EQ(report.wrongLoudness.size(), 3u);
  EXPECT_EQ(report.wrongLoudness[0].rfind("sfx/boom.ogg: -", 0), 0u);
  EXPECT_NE(report.wrongLoudness[0].find(" LUFS, effect wants -18 LUFS (within 2)"),
            std::string::npos);
  EXPECT_EQ(report.wrongLoudness[1], "sfx/hush.ogg: silent, voice wants -18 LUFS (within 2)");
  // The gap is meant to be 9.7, but the match stops after "9." so that a small change in the
  // measured decimals does not matter.
  EXPECT_EQ(report.wrongLoudness[2].rfind("page 1: voice_id/1_1.ogg (-16.8 LUFS) is 9.", 0), 0u)
      << report.wrongLoudness[2];
  EXPECT_NE(report.wrongLoudness[2].find("sfx/bed1.ogg (-26.5 LUFS)"), std::string::npos);
}

// Of the six sounds only voice_id/1_1 has word times without a fault. The other five each have a
// different one, and the report must name them in the manifest's order.
TEST_F(CheckTool, HoldsTheWordTimesOfBothLanguagesToTheirSoundsAndText) {
  const char* manifest = R"({"files": [
    {"file": "voice_id/1_1.ogg", "make": "narration", "page": 1, "line": 1},
    {"file": "voice_id/1_2.ogg", "make": "narration", "page": 1, "line": 2},
    {"file": "voice_id/1_3.ogg", "make": "narration", "page": 1, "line": 3},
    {"file": "voice_en/1_1.ogg", "make": "narration", "page": 1, "line": 1, "language": "en"},
    {"file": "voice_en/1_2.ogg", "make": "narration", "page": 1, "line": 2, "language": "en"},
    {"file": "voice_en/1_3.ogg", "make": "narration", "page": 1, "line": 3, "language": "en"}
  ]})";
  fs::create_directories(dir_ / "content");
  // The story texts, by page and then by line; the "text" of a word-times file has to match the
  // line with the same numbers in its own language.
  bytes("content/narration.json", R"({"1": {"1": "Raja marah.", "2": "Ratu sedih.", "3": "Ya."}})");
  bytes("content/narration_en.json", R"({"1": {"1": "The king.", "2": "The queen."}})");
  for (const char* folder : {"voice_id", "voice_en"}) {
    fs::create_directories(dir_ / folder);
    for (const char* line : {"1_1", "1_2", "1_3"}) {
      // One second at the narration's loudness.
      assetgen::writeOgg(toneAt(-16), dir_ / folder / (std::string(line) + ".ogg"), line);
    }
  }
  // from and to are character offsets with to exclusive: in "Raja marah." 0 to 4 is "Raja" and 5
  // to 10 is "marah", without the full stop. at and end are seconds.
  const std::pair<const char*, const char*> times[] = {
      {"voice_id/1_1.words.json",
       R"({"text": "Raja marah.", "end": 1, "words": [{"from": 0, "to": 4, "at": 0},
                                                     {"from": 5, "to": 10, "at": 0.4}]})"},
      {"voice_id/1_2.words.json",
       R"({"text": "Ratu sedih.", "end": 1, "words": [{"from": 0, "to": 4, "at": 0.5},
                                                     {"from": 5, "to": 10, "at": 0.4}]})"},
      // voice_id/1_3 has none
      {"voice_en/1_1.words.json",
       R"({"text": "The king.", "end": 1.5, "words": [{"from": 0, "to": 3, "at": 0}]})"},
      {"voice_en/1_2.words.json",
       R"({"text": "The prince.", "end": 1, "words": [{"from": 0, "to": 3, "at": 0}]})"},
      // the English story has no line 3
      {"voice_en/1_3.words.json", R"({"text": "Ya.", "end": 1, "words": []})"},
  };
  for (const auto& [file, text] : times) bytes(file, text);

  const auto report = assetgen::checkPack(assetgen::Manifest::parse(manifest), dir_);
  // The second word of voice_id/1_2 starts at 0.4, before the first at 0.5. voice_en/1_1 claims to
  // end at 1.5 s while its sound lasts one second.
  EXPECT_EQ(report.wrongWordTimes,
            (std::vector<std::string>{
                "voice_id/1_2.words.json: times that go back",
                "voice_id/1_3.words.json: missing or not JSON",
                "voice_en/1_1.words.json: ends after the sound",
                // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one message, wrapped.
                "voice_en/1_2.words.json: times the text \"The prince.\", not the story's \"The "
                "queen.\"",
                "voice_en/1_3.words.json: no story line to compare with",
            }));
  EXPECT_FALSE(report.ok());
}

// Each text has one thing wrong: no JSON, no "files" list, a picture without a size, a width of
// zero, an entry without a file name. Sounds need no size, as the manifests above show. Catching
// std::exception leaves the exact type open.
TEST(Manifest, RejectsEntriesItCannotUse) {
  const char* cases[] = {
      "not json",
      R"({"pictures": []})",
      R"({"files": [{"file": "gfx/A.png", "make": "panel"}]})",
      R"({"files": [{"file": "gfx/A.png", "size": [0, 4], "make": "panel"}]})",
      R"({"files": [{"size": [4, 4], "make": "panel"}]})",
  };
  for (const char* text : cases)
    EXPECT_THROW(assetgen::Manifest::parse(text), std::exception) << text;
}

}  // namespace
