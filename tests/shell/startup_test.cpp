/*
 * Checks what happens between the start-up hook and the first scene: the choice of resolution
 * policy, the window and frame rate, the key for stored data, and the splash being opened. Several
 * tests prepare the surroundings first, with a view, key files, a data folder or settings, and
 * then launch, because start-up reads them. Damaged or unusable input must not stop the start, so
 * those tests let the clock run on and look for a splash sound as proof of life.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/build_settings.h"
#include "app/global_var.h"
#include "engine/io/settings_store.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"
#include "services/userdata/quelto_user_data.h"
#include "shell_app.h"
#include "zip_archive.h"

namespace {

TEST(Startup, ScreenShapesChooseTheResolutionPolicy) {
  struct Case {
    const char* shape;
    engine::Size screen;
    engine::ResolutionPolicy policy;
    engine::Size win;
    engine::Vec2 margins;
  };
  using engine::ResolutionPolicy;
  // Screens wider than 4:3 show the whole design; 4:3 and narrower ones keep its height. For
  // 1280x1024 the scale is 1024 / 768 = 1.333, so the visible width is 1280 / 1.333 = 960. That is
  // 64 less than the design width, hence a margin of -32 on each side.
  for (const Case& c : std::vector<Case>{
           {"16:9", {1920, 1080}, ResolutionPolicy::ShowAll, {1024, 768}, {0, 0}},
           {"16:10", {1280, 800}, ResolutionPolicy::ShowAll, {1024, 768}, {0, 0}},
           {"4:3", {1024, 768}, ResolutionPolicy::FixedHeight, {1024, 768}, {0, 0}},
           {"4:3 large", {2048, 1536}, ResolutionPolicy::FixedHeight, {1024, 768}, {0, 0}},
           {"5:4", {1280, 1024}, ResolutionPolicy::FixedHeight, {960, 768}, {-32, 0}}}) {
    SCOPED_TRACE(c.shape);
    ShellApp app(c.screen);
    ASSERT_TRUE(app->launch());
    engine::View* view = engine::Director::instance().view();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->policy(), c.policy);
    EXPECT_EQ(view->designResolutionSize(), engine::Size(1024, 768));
    EXPECT_FLOAT_EQ(GlobalVar::winSize.width, c.win.width);
    EXPECT_FLOAT_EQ(GlobalVar::winSize.height, c.win.height);
    EXPECT_FLOAT_EQ(GlobalVar::relativeSize.x, c.margins.x);
    EXPECT_FLOAT_EQ(GlobalVar::relativeSize.y, c.margins.y);
    auto starts = app->events("start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["policy"], engine::policyName(c.policy));
    EXPECT_EQ(starts[0]["win"], nlohmann::json::array({c.win.width, c.win.height}));
  }
}

TEST(Startup, TheWindowTheFrameLoopAndTheFirstScene) {
  ShellApp app;
  ASSERT_TRUE(app->launch());
  engine::Director& director = engine::Director::instance();
  EXPECT_EQ(director.view()->title(), "Nolu Bayuseta");
  EXPECT_FALSE(director.displayStats());
  EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 60);
  engine::GLContextAttrs attrs = engine::Application::glContextAttrs();
  EXPECT_EQ((std::vector<int>{attrs.red, attrs.green, attrs.blue, attrs.alpha, attrs.depth,
                              attrs.stencil}),
            (std::vector<int>{8, 8, 8, 8, 24, 8}));
  // No key files are packaged here, so the built-in key is in use.
  EXPECT_EQ(QueltoUserData::_raw, std::string(build_settings::kDefaultScrambleKey));
  auto replaces = app->replaces();
  ASSERT_EQ(replaces.size(), 1u);
  EXPECT_EQ(replaces[0]["to"], "SceneSplash");
  EXPECT_EQ(replaces[0]["transition"], "none");
  // The fallback of -1 makes a missing time fail instead of passing for zero.
  EXPECT_DOUBLE_EQ(replaces[0].value("t", -1.0), 0.0);
  EXPECT_EQ(app->runningScene(), "SceneSplash");
  EXPECT_TRUE(app->logged("engine_app_init"));
}

TEST(Startup, AnExistingViewIsKept) {
  ShellApp app;
  auto existing = std::make_shared<engine::View>("Existing", engine::Size(1024, 768));
  // Set before the hook runs, since start-up creates a window of its own when it finds none.
  engine::Director::instance().setView(existing);
  ASSERT_TRUE(app->host().launch([] { engine_app_init(); }));
  EXPECT_EQ(engine::Director::instance().view(), existing.get());
  EXPECT_EQ(engine::Director::instance().view()->title(), "Existing");
}

TEST(Startup, ASecondStartUpHookReplacesTheDelegate) {
  ShellApp app;
  ASSERT_TRUE(app->launch());
  engine::Application* first = engine::Application::instance();
  ASSERT_TRUE(first);
  engine_app_init();
  engine::Application* second = engine::Application::instance();
  ASSERT_TRUE(second);
  int hooks = 0;
  for (const auto& line : app->logLines())
    hooks += line.find("engine_app_init") != std::string::npos;
  EXPECT_EQ(hooks, 2);
  app->host().advance(5);
  // The jingle due at 4 s is heard once, so the second hook did not leave two splashes running.
  EXPECT_EQ(app->audioPlays("sfx/splash_nolu.ogg").size(), 1u);
}

// The packaged key files: the two halves of an archive whose entries give the key.
void packageKey(const std::string& assetsDir) {
  // The key is the first three bytes of the second entry followed by the hundred repeated bytes of
  // the first, 103 in all. The tail and the fourth byte are there to show that they are left out.
  std::string archive = test_support::zipArchive(
      {{"first", std::string(100, '\x91') + "tail"}, {"second", "\x01\x02\x03\x04"}});
  // Neither half is a complete archive; they have to be joined in this order. With an odd size the
  // second half is one byte longer.
  size_t half = archive.size() / 2;
  ASSERT_TRUE(
      test_support::writeFile(assetsDir, "internal/data/aadt.quelto", archive.substr(0, half)));
  ASSERT_TRUE(
      test_support::writeFile(assetsDir, "internal/data/abdt.quelto", archive.substr(half)));
}

TEST(Startup, TheStoreKeyComesFromThePackagedKeyFiles) {
  ShellApp app;
  packageKey(app.assetsDir());
  ASSERT_TRUE(app->launch());
  EXPECT_EQ(QueltoUserData::_raw, "\x01\x02\x03" + std::string(100, '\x91'));
  // The joined archive is written to the data folder, which is why that folder must be writable
  // for the packaged key to be used.
  EXPECT_TRUE(std::filesystem::exists(app->dataDir() + "tbbt.zip"));
}

TEST(Startup, AnUnusableDataDirectoryStillStarts) {
  test_support::TempDir parent;
  ASSERT_TRUE(test_support::writeFile(parent.path(), "not-a-folder", "x"));
  // The path leads through an ordinary file, so the folder cannot be created.
  ShellApp app({1024, 768}, "", parent.path() + "not-a-folder/data/");
  packageKey(app.assetsDir());
  ASSERT_TRUE(app->launch());
  // The key files are present, but with nowhere to join them start-up falls back to the built-in
  // key.
  EXPECT_EQ(QueltoUserData::_raw, std::string(build_settings::kDefaultScrambleKey));
  EXPECT_TRUE(app->logged("cannot write"));
  app->host().advance(7);
  EXPECT_EQ(app->audioPlays("sfx/splash_star.ogg").size(), 1u);
  EXPECT_EQ(app->runningScene(), "SceneSplash");
}

TEST(Startup, GarbageUnderTheResourceRootsNameStillStarts) {
  ShellApp app;
  // The setting is stored under a scrambled name, so the key is needed to work that name out. It
  // is cleared again afterwards so that the launch begins without one.
  QueltoUserData::_setKey();
  std::string name = *QueltoUserData::_EncryptString("resourcespath", true);
  QueltoUserData::_raw.clear();
  engine::SettingsStore::instance().setString(name, "#!garbage!#");
  ASSERT_TRUE(app->launch());
  app->host().advance(8);
  EXPECT_TRUE(app->logged("is not scrambled text"));
  // No picture is reported missing, so the unreadable value did not replace the usual asset
  // folder.
  EXPECT_FALSE(app->logged("HILANG"));
  EXPECT_EQ(app->audioPlays("sfx/splash_star.ogg").size(), 1u);
}

TEST(Startup, ABrokenSettingsFileStillStarts) {
  ShellApp app;
  // The text breaks off in the middle of a value, so it cannot be parsed as JSON.
  ASSERT_TRUE(test_support::writeFile(app->dataDir(), "settings.json", "{\"MUSIC\": tru"));
  ASSERT_TRUE(app->launch());
  app->host().advance(5);
  EXPECT_EQ(app->runningScene(), "SceneSplash");
  EXPECT_EQ(app->audioPlays("sfx/splash_nolu.ogg").size(), 1u);
}

}  // namespace
