// The more-apps page driven by its web view's reports.
#include <gtest/gtest.h>

#include <utility>

#include "app_harness.h"
#include "services/userdata/reading_options.h"
#include "test_files.h"

namespace {

// The page started straight from launch, with the address it asked its web view to load. The tests
// hand that address back as the web view's reports. If nothing was loaded it stays empty, and the
// searches in it fail.
struct More {
  explicit More(test_support::AppOptions options = {}) : app(std::move(options)) {
    EXPECT_TRUE(app.launchInto("SceneMore"));
    auto loads = app.events("webview");
    for (const auto& e : loads) {
      if (e["op"] == "load") page = e["url"];
    }
  }
  size_t replacesTo(const std::string& scene) const {
    size_t n = 0;
    // The comparison is a bool and adds 1 for a match and 0 otherwise.
    for (const auto& r : app.replaces()) n += r["to"] == scene;
    return n;
  }
  test_support::AppHarness app;
  std::string page;
};

TEST(MorePage, LoadsTheBrandPageInIndonesian) {
  More more;
  EXPECT_NE(more.page.find("/brand/nolu?lang=id"), std::string::npos) << more.page;
}

// The page's language is the story's: a parent who chose English gets the maker's page in English.
TEST(MorePage, LoadsTheEnglishPageOnceTheStoryIsReadInEnglish) {
  // Declared first so that the folder outlives both apps that use it.
  test_support::TempDir data("nolu-more-data");
  test_support::AppOptions options;
  options.dataDir = data.path();
  {
    // The inner block ends this app before the next one starts on the same folder, so the choice
    // has to carry over to a new launch.
    test_support::AppHarness earlier(options);
    ASSERT_TRUE(earlier.launch());
    ReadingOptions::setStoryLanguage(ReadingOptions::kEnglish);
  }
  More more(options);
  EXPECT_NE(more.page.find("/brand/nolu?lang=en"), std::string::npos) << more.page;
}

TEST(MorePage, TheFirstLoadOpensNothingOutsideAndALaterLinkOpensTheBrowser) {
  More more;
  more.app.host().webStart(more.page);
  // A redirect before the first finish is still part of the first load, so it must not be sent to
  // the browser. After webFinish the next start counts as a link the reader followed.
  more.app.host().webStart(more.page + "&redirected=1");
  more.app.host().webFinish(more.page);
  EXPECT_TRUE(more.app.events("url").empty());
  auto shown = more.app.findByType("WebView");
  ASSERT_TRUE(shown);
  EXPECT_TRUE((*shown)["visible"].get<bool>());

  more.app.host().webStart("https://apps.example.com/app/other");
  auto urls = more.app.events("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0]["url"], "https://apps.example.com/app/other");
  more.app.host().advance(0.1);
  // Launching counts as the first change to this scene and the restart after the link as the
  // second. The short advance gives the restart time to happen.
  EXPECT_EQ(more.replacesTo("SceneMore"), 2u) << "the opening, then the page starts again";
}

TEST(MorePage, TheExitSchemeClosesWithoutLoading) {
  More more;
  more.app.host().webStart("nolu-close://done");
  EXPECT_TRUE(more.app.events("url").empty());
  // The exit address is taken as a command: it leads to the menu, opens no browser and removes the
  // web view, all without the clock moving on.
  EXPECT_EQ(more.replacesTo("SceneMenu"), 1u);
  EXPECT_TRUE(more.app.findNodes("type", "WebView").empty());
}

TEST(MorePage, TheBackKeyClosesWhileLoadingAndAfterAFailure) {
  // Neither case reports a finished load. The first presses back while the page is still loading,
  // the second after the failure message, and both must reach the menu once.
  for (bool failFirst : {false, true}) {
    More more;
    if (failFirst) {
      more.app.host().webFail(more.page);
      auto boxes = more.app.events("messagebox");
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0]["message"], "Connection Failed");
    }
    more.app.host().key(engine::KeyCode::Back);
    EXPECT_EQ(more.replacesTo("SceneMenu"), 1u);
  }
}

TEST(MorePage, RepeatedBackKeysCloseOnlyOnce) {
  More more;
  for (int i = 0; i < 3; ++i) more.app.host().key(engine::KeyCode::Back);
  // A close from the web view after one from the keys must also do nothing more, so both ways out
  // share the one-time rule. The single touch sound shows that the later keys were ignored
  // altogether.
  more.app.host().webStart("nolu-close://again");
  EXPECT_EQ(more.app.audioPlays("sfx/touch.ogg").size(), 1u);
  EXPECT_EQ(more.replacesTo("SceneMenu"), 1u);
}

}  // namespace
