// The application over a small asset folder of our own with the pictures and sounds of the
// splash and goodbye scenes (and the theme and touch sounds), with known sound lengths.
#pragma once

#include <memory>
#include <string>

#include "app_harness.h"
#include "test_files.h"

struct ShellSounds {
  static constexpr double kStudioJingle = 3.0;  // sfx/queltoworks
  static constexpr double kTitleJingle = 2.0;   // sfx/splash_nolu
  static constexpr double kStar = 1.0;          // sfx/splash_star
  static constexpr double kGoodbye = 1.5;       // sfx/tamat_bye
  static constexpr double kTheme = 20.0;        // sfx/theme
};

class ShellApp {
 public:
  // `except` names one asset file to leave out; an empty dataDir is a fresh temporary one.
  explicit ShellApp(engine::Size screen = {1024, 768}, const std::string& except = "",
                    const std::string& dataDir = "");
  test_support::AppHarness& operator*() { return *app_; }
  test_support::AppHarness* operator->() { return app_.get(); }
  const std::string& assetsDir() const { return assets_.path(); }

 private:
  test_support::TempDir assets_{"nolu-shell-assets"};
  std::unique_ptr<test_support::AppHarness> app_;
};
