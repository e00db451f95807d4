// Picture verdicts found ahead on worker threads, or kept from an earlier ask, stand only for the
// bytes they were found for: each equals the verdict found directly, for whole, damaged and
// non-plain pictures (PNG and JPEG) and for a file that changes between two loads; a scene set up
// with them gets the same textures and log lines as with the direct decoder; the workers stop
// cleanly.
#include "engine/headless/verdicts_ahead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app_harness.h"
#include "engine/headless/image_decoder.h"
#include "engine/io/texture_cache.h"
#include "test_files.h"

namespace reliability_test {
namespace {

namespace fs = std::filesystem;
using engine::headless::quickVerdict;
using engine::headless::VerdictsAhead;
using test_support::PngParts;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

const PngParts kPlain(9, 7, 6, test_support::pngRows(9, 7, 4));

// One folder as a scene's: plain pictures, damaged ones, and others the quick check leaves to
// the full decoder.
struct SceneFolder {
  test_support::TempDir dir{"nolu-verdicts"};
  std::vector<std::string> names;

  SceneFolder() {
    const std::string backdrop =
        readFile(std::string(NOLU_DEFAULT_ASSET_DIR) + "/gfx/SceneRead01/Backdrop1.jpg");
    EXPECT_TRUE(quickVerdict(backdrop).jpeg);
    std::string damaged = test_support::pngFile(kPlain);
    damaged[damaged.size() - 20] ^= 0x40;
    const std::pair<const char*, std::string> files[] = {
        {"Backdrop.png",
         test_support::pngFile(PngParts(40, 30, 2, test_support::pngRows(40, 30, 3)))},
        {"Plain.png", test_support::pngFile(kPlain)},
        {"Damaged.png", damaged},
        {"Cut.png", test_support::pngFile(kPlain).substr(0, 60)},
        {"Text.png", test_support::pngFile(withChunk(kPlain, "tEXt", {'a', 0, 'b'}))},
        {"Interlaced.png", test_support::pngFile(interlaced(kPlain))},
        {"NotAPicture.jpg", "just text"},
        {"Photo.jpg", backdrop},
        {"CutPhoto.jpg", backdrop.substr(0, 100)},
    };
    for (const auto& [name, bytes] : files) {
      EXPECT_TRUE(test_support::writeFile(dir.path(), name, bytes));
      names.emplace_back(name);
    }
  }
  std::string path(const std::string& name) const { return dir.path() + name; }
  std::string bytes(const std::string& name) const { return readFile(path(name)); }
};

VerdictsAhead::Limits workers(size_t n) {
  VerdictsAhead::Limits limits;
  limits.workers = n;
  return limits;
}

TEST(VerdictsAheadTest, AVerdictFoundAheadIsTheDirectOneForTheBytesAsked) {
  SceneFolder folder;
  VerdictsAhead verdicts(workers(2));
  // Two pictures of the folder in a row: the others are checked ahead.
  for (const char* name : {"Backdrop.png", "Plain.png"}) {
    const std::string bytes = folder.bytes(name);
    EXPECT_EQ(verdicts.verdictFor(folder.path(name), bytes), quickVerdict(bytes)) << name;
  }
  verdicts.waitUntilIdle();
  EXPECT_EQ(verdicts.counts().checkedHere, 2u);
  EXPECT_EQ(verdicts.counts().checkedAhead, folder.names.size() - 2);

  // The file changes on disk after it was checked ahead: the new bytes are checked again.
  const std::string changed = test_support::pngFile(kPlain).substr(0, 100);
  ASSERT_TRUE(test_support::writeFile(folder.dir.path(), "Text.png", changed));
  for (const std::string& name : folder.names) {
    SCOPED_TRACE(name);
    const std::string bytes = folder.bytes(name);
    EXPECT_EQ(verdicts.verdictFor(folder.path(name), bytes), quickVerdict(bytes));
  }
  EXPECT_EQ(verdicts.counts().checkedHere, 3u);
  EXPECT_EQ(verdicts.counts().takenReady, folder.names.size() - 1);
  EXPECT_TRUE(quickVerdict(folder.bytes("Plain.png")).plainPng);
  EXPECT_FALSE(quickVerdict(folder.bytes("Damaged.png")).plainPng);

  // Bytes that are not those kept for the path (read through another source, say) are checked
  // again, and then stand for the path.
  const std::string other = test_support::pngFile(inPieces(kPlain, 5));
  EXPECT_EQ(verdicts.verdictFor(folder.path("Plain.png"), other), quickVerdict(other));
  EXPECT_EQ(verdicts.verdictFor(folder.path("Plain.png"), other), quickVerdict(other));
  EXPECT_EQ(verdicts.counts().checkedHere, 4u);
}

TEST(VerdictsAheadTest, TheNextNumberedFolderIsCheckedAheadToo) {
  test_support::TempDir dir("nolu-verdicts");
  const std::string png = test_support::pngFile(kPlain);
  for (const char* name : {"Page09/a.png", "Page09/b.png", "Page10/a.png", "Page10/b.png",
                           "Page10/c.png", "Page11/a.png"}) {
    ASSERT_TRUE(test_support::writeFile(dir.path(), name, png));
  }
  VerdictsAhead verdicts(workers(1));
  verdicts.verdictFor(dir.path() + "Page09/a.png", png);
  verdicts.verdictFor(dir.path() + "Page09/b.png", png);
  verdicts.waitUntilIdle();
  EXPECT_EQ(verdicts.counts().checkedAhead, 3u);
  for (const char* name : {"Page10/a.png", "Page10/b.png", "Page10/c.png"}) {
    EXPECT_TRUE(verdicts.verdictFor(dir.path() + name, png).plainPng);
  }
  EXPECT_EQ(verdicts.counts().takenReady, 3u);
  // The pictures of the page after that were queued as its second picture was asked for.
  verdicts.waitUntilIdle();
  EXPECT_EQ(verdicts.counts().checkedAhead, 4u);
  EXPECT_EQ(verdicts.counts().checkedHere, 2u);
}

TEST(VerdictsAheadTest, ALargeFolderIsCheckedAheadOnlyForASeries) {
  test_support::TempDir dir("nolu-verdicts");
  const std::string png = test_support::pngFile(kPlain);
  for (const char* name : {"Title.png", "Logo.png", "Preview1.png", "Preview2.png", "Preview3.png",
                           "Preview10.png", "Other.png", "Other2.png", "SplashStar.png",
                           "SplashTitle.png", "SplashBarFull.png", "Splash.png"}) {
    ASSERT_TRUE(test_support::writeFile(dir.path(), name, png));
  }
  VerdictsAhead::Limits limits = workers(1);
  limits.folderPictures = 4;
  VerdictsAhead verdicts(limits);
  verdicts.verdictFor(dir.path() + "Title.png", png);
  verdicts.verdictFor(dir.path() + "Logo.png", png);
  verdicts.waitUntilIdle();
  EXPECT_EQ(verdicts.counts().checkedAhead, 0u);
  verdicts.verdictFor(dir.path() + "Preview1.png", png);
  verdicts.verdictFor(dir.path() + "Preview2.png", png);
  verdicts.waitUntilIdle();
  EXPECT_EQ(verdicts.counts().checkedAhead, 2u);
  for (const char* name : {"Preview3.png", "Preview10.png"}) {
    EXPECT_TRUE(verdicts.verdictFor(dir.path() + name, png).plainPng);
  }
  EXPECT_EQ(verdicts.counts().takenReady, 2u);
  // Pictures named with one first word.
  verdicts.verdictFor(dir.path() + "SplashStar.png", png);
  verdicts.verdictFor(dir.path() + "SplashTitle.png", png);
  verdicts.waitUntilIdle();
  EXPECT_EQ(verdicts.counts().checkedAhead, 3u);
  EXPECT_TRUE(verdicts.verdictFor(dir.path() + "SplashBarFull.png", png).plainPng);
  EXPECT_EQ(verdicts.counts().takenReady, 3u);
}

TEST(VerdictsAheadTest, TheKeptVerdictsStayWithinTheirBoundTheOldestDroppedFirst) {
  test_support::TempDir dir("nolu-verdicts");
  const std::string png = test_support::pngFile(kPlain);
  VerdictsAhead::Limits limits = workers(0);
  limits.keptBytes = 2 * png.size();
  VerdictsAhead verdicts(limits);
  for (const char* name : {"a/1.png", "b/1.png", "c/1.png", "c/1.png", "a/1.png"}) {
    verdicts.verdictFor(dir.path() + name, png);
  }
  // The third drops the first; the fourth finds the third kept; the fifth finds the first gone.
  EXPECT_EQ(verdicts.counts().checkedHere, 4u);
  EXPECT_EQ(verdicts.counts().takenReady, 1u);
  EXPECT_EQ(verdicts.counts().checkedAhead, 0u);
}

TEST(VerdictsAheadTest, WorkersStopWithChecksStillQueued) {
  test_support::TempDir dir("nolu-verdicts");
  const std::string png =
      test_support::pngFile(PngParts(300, 200, 6, test_support::pngRows(300, 200, 4)));
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(test_support::writeFile(dir.path(), "p" + std::to_string(i) + ".png", png));
  }
  auto verdicts = std::make_unique<VerdictsAhead>(workers(2));
  verdicts->verdictFor(dir.path() + "p0.png", png);
  verdicts->verdictFor(dir.path() + "p1.png", png);
  verdicts.reset();
  SUCCEED();
}

// A page whose folder holds damaged pictures, set up through the host's decoder and through the
// direct one: the same nodes, the same log lines.
TEST(VerdictsAheadTest, AScenesPicturesAndLogLinesAreThoseOfTheDirectDecoder) {
  test_support::TempDir pack("nolu-verdicts-pack");
  fs::copy(NOLU_DEFAULT_ASSET_DIR, pack.path(), fs::copy_options::recursive);
  const std::string folder = pack.path() + "gfx/SceneRead03/";
  std::vector<std::string> pngs;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".png") pngs.push_back(entry.path().string());
  }
  std::sort(pngs.begin(), pngs.end());
  ASSERT_GE(pngs.size(), 3u);
  std::string flipped = readFile(pngs[0]);
  flipped[flipped.size() / 2] ^= 0x10;
  ASSERT_TRUE(test_support::writeFile("", pngs[0], flipped));
  ASSERT_TRUE(test_support::writeFile("", pngs[1], readFile(pngs[1]).substr(0, 200)));

  // The running scene's nodes and the log lines.
  const auto run = [&](bool direct) {
    test_support::AppOptions options;
    options.assetsDir = pack.path();
    test_support::AppHarness app(options);
    EXPECT_TRUE(app.launchInto("SceneRead03", 1, [&] {
      engine::TextureCache::instance().removeAll();
      if (direct) engine::TextureCache::instance().setDecoder(engine::headless::decodeImage);
    }));
    app.host().advance(2);
    return std::pair(app.dump(), app.logLines());
  };
  const auto [aheadNodes, aheadLog] = run(false);
  const auto [directNodes, directLog] = run(true);
  EXPECT_EQ(aheadNodes, directNodes);
  EXPECT_EQ(aheadLog, directLog);
  size_t refused = 0;
  for (const std::string& line : directLog) refused += line.rfind("texture: cannot decode", 0) == 0;
  EXPECT_EQ(refused, 2u);
}

}  // namespace
}  // namespace reliability_test
