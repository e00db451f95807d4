/*
 * Plays the splash scene against the harness clock and checks what is shown and heard at set
 * moments. The helpers look nodes up by their picture file and read scale, height and bar progress
 * from the harness's description of them. One test walks the full ten seconds; the others repeat
 * the run with input, with effects off, or with a picture missing, and expect the same course.
 * Moments are checked shortly before and after a change is due, as the clock moves in frames.
 */
#include <gtest/gtest.h>

#include "engine/io/settings_store.h"
#include "engine/io/texture_cache.h"
#include "scenes/common/scene_registry.h"
#include "services/userdata/quelto_user_data.h"
#include "shell_app.h"

namespace {

constexpr double kFrame = 1.0 / 60;

nlohmann::json node(test_support::AppHarness& app, const std::string& file) {
  auto found = app.findByFile(file);
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
  // that returns one.
  EXPECT_TRUE(found) << file;
  return found.value_or(nlohmann::json::object());
}

float scaleOf(test_support::AppHarness& app, const std::string& file) {
  return node(app, file)["scale"][0].get<float>();
}

float yOf(test_support::AppHarness& app, const std::string& file) {
  return node(app, file)["pos"][1].get<float>();
}

float barPercent(test_support::AppHarness& app) {
  auto bar = app.findByType("ProgressBar");
  EXPECT_TRUE(bar);
  return bar ? (*bar)["percent"].get<float>() : -1;
}

// What must happen 10 s after the splash opened, whether or not the menu is built yet.
void expectTheWayToTheMenu(test_support::AppHarness& app) {
  // The registry decides which outcome counts: a one second fade to the menu at 10 s, or a log
  // line while the splash keeps running. The last change is the one read, since the launch records
  // one of its own.
  if (scenes::isRegistered("SceneMenu")) {
    auto replaces = app.replaces();
    ASSERT_FALSE(replaces.empty());
    EXPECT_EQ(replaces.back()["to"], "SceneMenu");
    EXPECT_EQ(replaces.back()["transition"], "fade");
    EXPECT_DOUBLE_EQ(replaces.back()["duration"].get<double>(), 1.0);
    EXPECT_NEAR(replaces.back()["t"].get<double>(), 10.0, kFrame);
  } else {
    EXPECT_TRUE(app.logged("scene SceneMenu is not built"));
    EXPECT_EQ(app.runningScene(), "SceneSplash");
  }
}

TEST(Splash, TheWholeTimeline) {
  ShellApp shell;
  test_support::AppHarness& app = *shell;
  ASSERT_TRUE(app.launch());
  // The sounds are loaded during the launch, well before the last of them is due at 6 s.
  for (const char* file : {"sfx/queltoworks.ogg", "sfx/splash_nolu.ogg", "sfx/splash_star.ogg"}) {
    EXPECT_EQ(app.audio("preload", file).size(), 1u) << file;
  }
  EXPECT_TRUE(node(app, "gfx/SplashQueltoworks.jpg")["visible"].get<bool>());
  EXPECT_TRUE(app.events("java").empty()) << "the splash logs no screen";

  app.host().until(3.95);
  EXPECT_TRUE(app.audioPlays("sfx/splash_nolu.ogg").empty());
  EXPECT_TRUE(node(app, "gfx/SplashQueltoworks.jpg")["visible"].get<bool>());

  // At 4 s the studio picture gives way to the title, which starts small, while the star has no
  // size yet.
  app.host().until(4.02);
  EXPECT_FALSE(node(app, "gfx/SplashQueltoworks.jpg")["visible"].get<bool>());
  EXPECT_LT(scaleOf(app, "gfx/SplashTitle.png"), 0.2f);
  EXPECT_FLOAT_EQ(scaleOf(app, "gfx/SplashStar.png"), 0);
  // The mascot waits 1024 units above its resting height of 477, at 1501.
  EXPECT_FLOAT_EQ(yOf(app, "gfx/SplashNolu.png"), 477 + 1024);

  app.host().until(5.02);
  EXPECT_FLOAT_EQ(scaleOf(app, "gfx/SplashTitle.png"), 1);
  // The title has reached full size, but the mascot is still more than 900 units above its place.
  EXPECT_GT(yOf(app, "gfx/SplashNolu.png"), 1400);

  // The mascot has landed and the bar has not begun to fill.
  app.host().until(5.8);
  EXPECT_FLOAT_EQ(yOf(app, "gfx/SplashNolu.png"), 477);
  EXPECT_FLOAT_EQ(barPercent(app), 0);

  // The bar passes its middle at 6.64 s and is full by 7.3 s, when the star has begun to grow and
  // the flowers are out.
  app.host().until(6.64);
  EXPECT_NEAR(barPercent(app), 50, 2);
  app.host().until(7.3);
  EXPECT_FLOAT_EQ(barPercent(app), 100);
  EXPECT_GT(scaleOf(app, "gfx/SplashStar.png"), 0);
  auto flowers = app.findByType("Particles");
  ASSERT_TRUE(flowers);
  EXPECT_EQ((*flowers)["pos"], nlohmann::json::array({741, 230}));

  app.host().until(7.55);
  EXPECT_FLOAT_EQ(scaleOf(app, "gfx/SplashStar.png"), 1);

  // Sounds and textures must be held until the scene is done; they are checked just before and
  // just after the ten seconds.
  app.host().until(9.95);
  EXPECT_TRUE(app.audio("uncache").empty());
  EXPECT_TRUE(engine::TextureCache::instance().find("gfx/SplashStar.png"));
  app.host().until(10.1);
  EXPECT_EQ(app.audio("uncache", "sfx/splash_nolu.ogg").size(), 1u);
  EXPECT_EQ(app.audio("uncache", "sfx/queltoworks.ogg").size(), 1u);
  // The star sound is not released with the other two.
  EXPECT_TRUE(app.audio("uncache", "sfx/splash_star.ogg").empty());
  EXPECT_FALSE(engine::TextureCache::instance().find("gfx/SplashStar.png"));
  expectTheWayToTheMenu(app);

  struct Sound {
    const char* file;
    double at;
  };
  for (const Sound& s : {Sound{"sfx/queltoworks.ogg", 0}, Sound{"sfx/splash_nolu.ogg", 4},
                         Sound{"sfx/splash_star.ogg", 6}}) {
    auto plays = app.audioPlays(s.file);
    ASSERT_EQ(plays.size(), 1u) << s.file;
    EXPECT_NEAR(plays[0], s.at, kFrame) << s.file;
  }
}

// The audio and scene events of a splash run, with or without input.
std::vector<nlohmann::json> splashRun(bool withInput) {
  ShellApp shell;
  test_support::AppHarness& app = *shell;
  EXPECT_TRUE(app.launch());
  // The moments fall in different stages: studio picture, title, filling bar and the wait before
  // the change.
  for (double t : {0.5, 2.0, 4.5, 7.2, 9.5}) {
    app.host().until(t);
    // Both runs stop the clock at the same moments, so input is the one difference between them.
    if (!withInput) continue;
    app.host().tap({512, 384});
    app.host().key(engine::KeyCode::Back);
    app.host().down({300, 300});
    app.host().move({320, 310});
    app.host().up({340, 320});
  }
  app.host().until(10.1);
  std::vector<nlohmann::json> out;
  for (const auto& event : app.host().events()) {
    std::string kind = event.value("ev", "");
    // Whole events are kept, so the comparison covers their recorded details and not just their
    // order.
    if (kind == "audio" || kind == "replace" || kind == "running") out.push_back(event);
  }
  return out;
}

TEST(Splash, TouchesAndKeysChangeNothing) { EXPECT_EQ(splashRun(true), splashRun(false)); }

TEST(Splash, WithEffectsOffItRunsSilentlyWithTheSameTiming) {
  ShellApp shell;
  test_support::AppHarness& app = *shell;
  // Has to come before the launch, because the sounds are loaded and the first one is played
  // there.
  engine::SettingsStore::instance().setBool("EFFECT", false);
  ASSERT_TRUE(app.launch());
  app.host().until(4.02);
  EXPECT_LT(scaleOf(app, "gfx/SplashTitle.png"), 0.2f);
  app.host().until(10.1);
  EXPECT_TRUE(app.audio("play").empty());
  EXPECT_TRUE(app.audio("preload").empty());
  expectTheWayToTheMenu(app);
}

TEST(Splash, AMissingPictureIsLoggedAndTheSplashGoesOn) {
  ShellApp shell({1024, 768}, "gfx/SplashTitle.png");
  test_support::AppHarness& app = *shell;
  ASSERT_TRUE(app.launch());
  EXPECT_TRUE(app.logged("HILANG gfx/SplashTitle.png"));
  EXPECT_FALSE(QueltoUserData::LoadBoolData("assetLoaded", true));
  // The node exists without its picture, so the timeline still has something to animate.
  EXPECT_TRUE(app.findByName("SplashTitle"));
  app.host().until(10.1);
  EXPECT_EQ(app.audioPlays("sfx/splash_star.ogg").size(), 1u);
  expectTheWayToTheMenu(app);
}

}  // namespace
