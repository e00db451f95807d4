// A tenth of the asset pack deleted at random (a seeded choice, so a failure names its pack):
// every scene opens and the tours and a monkey run go on without a crash or a broken invariant,
// and each missing picture or sound the application asks for is logged.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>

#include "app_runs.h"
#include "app_state.h"
#include "engine/base/random.h"
#include "engine/headless/image_decoder.h"
#include "engine/io/texture_cache.h"
#include "engine/scene/director.h"
#include "scenes/common/scene_registry.h"
#include "services/audio/quelto_audio.h"
#include "test_files.h"
#include "tools/monkey/session.h"

namespace reliability_test {
namespace {

namespace fs = std::filesystem;

struct DamagedPack {
  test_support::TempDir dir{"nolu-damaged-pack"};
  std::set<std::string> deleted;
};

test_support::AppOptions withAssets(const std::string& dir) {
  test_support::AppOptions options;
  options.assetsDir = dir;
  return options;
}

// A copy of the build's asset pack without a tenth of its files.
std::unique_ptr<DamagedPack> damagedPack(uint32_t seed) {
  auto pack = std::make_unique<DamagedPack>();
  fs::copy(NOLU_DEFAULT_ASSET_DIR, pack->dir.path(), fs::copy_options::recursive);
  std::vector<std::string> files = filesUnder(pack->dir.path());
  std::shuffle(files.begin(), files.end(), std::mt19937(seed));
  files.resize((files.size() + 9) / 10);
  for (const std::string& file : files) {
    fs::remove(pack->dir.path() + file);
    pack->deleted.insert(file);
  }
  return pack;
}

// Where the random generator starts as a scene is made, in both runs: the start-up draws from it
// more or less by the key files it finds, and a scene such as the gate picks its pictures by it.
constexpr uint64_t kSceneSeed = 1;

// What a scene asks for as it is made, with the whole pack: its pictures, and the sounds it starts.
struct Wanted {
  std::set<std::string> pictures, sounds;
};

Wanted wantedBy(const std::string& scene) {
  test_support::AppHarness app;
  Wanted wanted;
  if (!app.launch()) return wanted;
  QueltoAudio::stopAllEffects();
  app.host().clearEvents();
  engine::TextureCache::instance().removeAll();
  engine::TextureCache::instance().setDecoder(
      [&wanted](const std::string& bytes, engine::Texture& texture) {
        wanted.pictures.insert(texture.path);
        return engine::headless::decodeImage(bytes, texture);
      });
  engine::random::seed(kSceneSeed);
  engine::Director::instance().replaceScene(scenes::create(scene));
  app.host().advanceFrames(1);
  engine::TextureCache::instance().setDecoder(engine::headless::decodeImage);
  for (const auto& play : app.audio("play")) wanted.sounds.insert(play.value("file", ""));
  return wanted;
}

class MissingAssetsTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(MissingAssetsTest, EveryMissingFileASceneAsksForIsLogged) {
  std::unique_ptr<DamagedPack> pack = damagedPack(GetParam());
  size_t checked = 0;
  for (const std::string& scene : scenes::registeredScenes()) {
    Wanted wanted = wantedBy(scene);
    test_support::AppHarness app(withAssets(pack->dir.path()));
    ASSERT_TRUE(app.launchInto(scene, kSceneSeed)) << scene;
    for (const std::string& picture : wanted.pictures) {
      if (!pack->deleted.contains(picture)) continue;
      ++checked;
      EXPECT_TRUE(app.logged("missing " + picture) || app.logged("HILANG " + picture))
          << scene << " did not log the missing " << picture;
    }
    // A music the player cannot find is named; the line of a missing effect does not name it:
    // one line at least for each.
    size_t missingEffects = 0;
    std::string names;
    for (const std::string& sound : wanted.sounds) {
      if (!pack->deleted.contains(sound)) continue;
      ++checked;
      if (app.logged("audio: missing " + sound)) continue;
      ++missingEffects;
      names += " " + sound;
    }
    size_t effectLines = 0;
    for (const std::string& line : app.logLines()) effectLines += line == "path/format SALAH!";
    EXPECT_GE(effectLines, missingEffects) << scene << ":" << names;
    app.host().advance(3);
    // Nothing that is there is reported missing.
    for (const std::string& line : app.logLines()) {
      for (const char* marker : {"texture: missing ", "HILANG ", "audio: missing "}) {
        if (line.rfind(marker, 0) != 0) continue;
        std::string file = line.substr(std::string(marker).size());
        EXPECT_FALSE(fs::exists(pack->dir.path() + file)) << scene << ": " << line;
      }
    }
  }
  EXPECT_GT(checked, 0u) << "no scene asked for a file of this pack's missing tenth";
}

TEST_P(MissingAssetsTest, TheToursAndTheMonkeyGoOn) {
  std::unique_ptr<DamagedPack> pack = damagedPack(GetParam());
  for (const char* tour : {"read-to-me.sim", "read-by-myself.sim"}) {
    test_support::AppHarness app(withAssets(pack->dir.path()));
    ASSERT_TRUE(app.launch());
    EXPECT_TRUE(runCommands(app, tourCommands(tour))) << tour;
    EXPECT_FALSE(app.runningScene().empty()) << tour;
  }

  test_support::TempDir data("nolu-damaged-data");
  test_support::resetAppState();
  monkey::SessionOptions session;
  session.hooks = applicationHooks();
  session.assets = {pack->dir.path()};
  session.dataDir = data.path();
  session.inputSeed = GetParam();
  session.events = 3000;
  monkey::SessionResult result = monkey::runSession(session);
  test_support::resetAppState();
  EXPECT_FALSE(result.fault) << result.fault.value_or("");
}

INSTANTIATE_TEST_SUITE_P(Packs, MissingAssetsTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace reliability_test
