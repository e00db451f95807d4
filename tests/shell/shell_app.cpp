/*
 * Builds the asset folder and then the application that runs on it. The constructor writes small
 * pictures and sounds of set sizes and lengths into a temporary folder, leaves out the one named
 * by the caller, and hands the folder to the harness.
 */
#include "shell_app.h"

#include <stdexcept>
#include <utility>
#include <vector>

ShellApp::ShellApp(engine::Size screen, const std::string& except, const std::string& dataDir) {
  const std::vector<std::pair<std::string, std::pair<int, int>>> pictures = {
      {"gfx/SplashQueltoworks.jpg", {1024, 768}}, {"gfx/SplashBackground.jpg", {1024, 768}},
      {"gfx/LogoQuelto.png", {90, 60}},           {"gfx/SplashTitle.png", {600, 300}},
      {"gfx/SplashNolu.png", {300, 400}},         {"gfx/SplashBar.png", {500, 60}},
      {"gfx/SplashBarFull.png", {480, 40}},       {"gfx/SplashStar.png", {64, 64}},
      {"gfx/BackgroundNotif.jpg", {1024, 768}}};
  const std::vector<std::pair<std::string, double>> sounds = {
      {"sfx/queltoworks.ogg", ShellSounds::kStudioJingle},
      {"sfx/splash_nolu.ogg", ShellSounds::kTitleJingle},
      {"sfx/splash_star.ogg", ShellSounds::kStar},
      {"sfx/tamat_bye.ogg", ShellSounds::kGoodbye},
      {"sfx/theme.ogg", ShellSounds::kTheme},
      {"sfx/touch.ogg", 0.3}};
  for (const auto& [path, size] : pictures) {
    // The name must match the full relative path, such as gfx/SplashTitle.png; any other text
    // leaves nothing out.
    if (path == except) continue;
    if (!test_support::writePicture(assets_.path(), path, size.first, size.second)) {
      // Throwing stops the test at once, so a failed write cannot pass for a file left out on
      // purpose.
      throw std::runtime_error("cannot write " + path);
    }
  }
  for (const auto& [path, seconds] : sounds) {
    if (path == except) continue;
    if (!test_support::writeSound(assets_.path(), path, seconds)) {
      throw std::runtime_error("cannot write " + path);
    }
  }
  test_support::AppOptions options;
  options.assetsDir = assets_.path();
  options.screen = screen;
  options.dataDir = dataDir;
  app_ = std::make_unique<test_support::AppHarness>(options);
}
