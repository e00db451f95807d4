// The parents' settings screen: its opening, the link buttons and closing.
#include <gtest/gtest.h>

#include "app_harness.h"

namespace {

constexpr engine::Vec2 kRate{100, 710};
constexpr engine::Vec2 kMail{360, 710};
constexpr engine::Vec2 kSticker{302, 80};
constexpr engine::Vec2 kClose{960, 710};

struct Setting {
  // An expectation rather than an assertion, since googletest's ASSERT macros cannot be used in a
  // constructor: a failed launch is reported, but the test body still runs.
  Setting() { EXPECT_TRUE(app.launchInto("SceneSetting")); }
  size_t javaCalls(const std::string& method) const {
    size_t n = 0;
    for (const auto& call : app.events("java")) n += call["method"] == method;
    return n;
  }
  test_support::AppHarness app;
};

TEST(Settings, TapsDuringTheFirstSecondDoNothing) {
  Setting s;
  s.app.host().until(0.8);
  s.app.host().tap(kRate);
  s.app.host().tap(kClose);
  s.app.host().key(engine::KeyCode::Back);
  // Runs on to 1.8 s, past the first second, so an input that was only held back would show up
  // too.
  s.app.host().advance(1);
  EXPECT_EQ(s.javaCalls("showRate"), 0u);
  EXPECT_EQ(s.app.runningScene(), "SceneSetting");
  EXPECT_TRUE(s.app.audioPlays("sfx/touch.ogg").empty());
}

TEST(Settings, EachTapOnALinkCallsTheHostAfterItsBounce) {
  Setting s;
  s.app.host().until(1.5);
  s.app.host().tap(kMail);
  s.app.host().advance(0.1);
  s.app.host().tap(kMail);
  s.app.host().advance(0.3);
  // At 1.9 s the taps of 1.5 and 1.6 are 0.4 and 0.3 s old, so neither bounce is over.
  EXPECT_EQ(s.javaCalls("showMail"), 0u) << "the bounce lasts 0.5 s";
  s.app.host().advance(0.2);
  // At 2.1 s both bounces are over, and the second tap has neither replaced nor been swallowed by
  // the first.
  EXPECT_EQ(s.javaCalls("showMail"), 2u);
  EXPECT_EQ(s.app.runningScene(), "SceneSetting");
}

TEST(Settings, TheStickerButtonOpensTheShopInTheBrowser) {
  Setting s;
  s.app.host().until(1.5);
  s.app.host().tap(kSticker);
  s.app.host().advance(0.6);
  auto urls = s.app.events("url");
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_NE(urls[0]["url"].get<std::string>().find("://"), std::string::npos);
}

TEST(Settings, AnyKeyClosesOnceTheOpeningIsOver) {
  Setting s;
  s.app.host().until(1.2);
  s.app.host().key(engine::KeyCode::Other);
  // A second key at the same moment must not start another closing, which would add a third
  // replace.
  s.app.host().key(engine::KeyCode::Other);
  s.app.host().advance(0.5);
  auto replaces = s.app.replaces();
  ASSERT_EQ(replaces.size(), 2u) << "the opening replace, then one to the menu";
  EXPECT_EQ(replaces[1]["to"], "SceneMenu");
  // Closing takes 0.4 s from the key at 1.2 s, so the replace is due at 1.6 s, give or take one
  // frame.
  EXPECT_NEAR(replaces[1]["t"].get<double>(), 1.2 + 0.4, 1.0 / 60);
}

// The closing fade does not cut a link's bounce short: the host is still called.
TEST(Settings, ALinkTappedJustBeforeClosingStillCallsTheHost) {
  Setting s;
  s.app.host().until(1.5);
  s.app.host().tap(kRate);
  // The call is due at 2.0 s, while closing from 1.52 s replaces the scene at about 1.92 s, before
  // the bounce would end.
  s.app.host().advance(0.02);
  s.app.host().key(engine::KeyCode::Back);
  s.app.host().advance(2);
  EXPECT_EQ(s.javaCalls("showRate"), 1u);
  EXPECT_EQ(s.app.runningScene(), "SceneMenu");
  EXPECT_EQ(s.app.replaces().size(), 2u) << "the opening replace, then one to the menu";
}

}  // namespace
