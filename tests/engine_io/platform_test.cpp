/*
 * Checks the default platform, which estimates text sizes and hands out views that show nothing,
 * and the path of a message box through the trace to the installed platform. The platform is
 * shared by the process, so a test that installs its own takes it out again.
 */
#include "engine/platform/platform.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace engine {
namespace {

TEST(PlatformTest, TextWidthCountsCharactersNotBytes) {
  Platform& p = platform();
  // Empty text has no width but keeps its line height, 24 for a font size of 20.
  EXPECT_EQ(p.measureText("", "fonts/Arial.ttf", 20), Size(0, 24));
  // Each character counts as 0.55 of the font size: 4 * 20 * 0.55 = 44.
  EXPECT_FLOAT_EQ(p.measureText("abcd", "fonts/Arial.ttf", 20).width, 44);
  // "Séta" and "日本" are four and two characters, in six bytes each.
  EXPECT_FLOAT_EQ(p.measureText("S\xc3\xa9ta", "f", 10).width, 22);
  // Two characters give 2 * 10 * 0.55 = 11; counting the six bytes would give 33.
  EXPECT_FLOAT_EQ(p.measureText("\xe6\x97\xa5\xe6\x9c\xac", "f", 10).width, 11);
}

TEST(PlatformTest, DefaultViewAndWebViewDoNothingVisible) {
  auto view = platform().createView("Nolu Bayuseta");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->title(), "Nolu Bayuseta");
  EXPECT_EQ(view->frameSize(), Size(1024, 768));
  auto web = platform().createWebView();
  ASSERT_NE(web, nullptr);
  web->loadURL("https://example.org");
  web->setVisible(true);
}

// Ownership of the platform passes to setPlatform, so it records into a vector that belongs to the
// test.
struct RecordingPlatform : Platform {
  std::vector<std::string>* shown;
  explicit RecordingPlatform(std::vector<std::string>* s) : shown(s) {}
  void showMessageBox(const std::string& message, const std::string& title) override {
    shown->push_back(title + ": " + message);
  }
};

TEST(PlatformTest, MessageBoxIsTracedThenShown) {
  std::vector<std::string> shown;
  setPlatform(std::make_unique<RecordingPlatform>(&shown));
  test::TraceCapture boxes("messagebox");
  showMessageBox("Keluar?", "Nolu");
  // Takes the recorder out while the vector it points to is still alive.
  setPlatform(nullptr);
  EXPECT_EQ(shown, std::vector<std::string>{"Nolu: Keluar?"});
  ASSERT_EQ(boxes.events().size(), 1u);
  EXPECT_EQ(boxes.events()[0]["message"], "Keluar?");
  EXPECT_EQ(boxes.events()[0]["title"], "Nolu");
}

}  // namespace
}  // namespace engine
