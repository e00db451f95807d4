/*
 * Checks the calls that hand control to the platform: opening an address and ending the
 * application. The tests call GlobalVar directly and read the events the host recorded.
 */
#include <gtest/gtest.h>

#include "app/build_settings.h"
#include "app/global_var.h"
#include "services/audio/quelto_audio.h"
#include "shell_app.h"

namespace {

TEST(Bridge, AddressesAreOpenedWithThePlatformAsTheyStand) {
  ShellApp shell;
  test_support::AppHarness& app = *shell;
  ASSERT_TRUE(app.launch());
  GlobalVar::jniShowUrl("https://stickers.example.com/x?y=1&z=%20");
  // An empty address is still handed over and gives its own event.
  GlobalVar::jniShowUrl("");
  GlobalVar::jniShowFB();
  auto urls = app.events("url");
  ASSERT_EQ(urls.size(), 3u);
  EXPECT_EQ(urls[0]["url"], "https://stickers.example.com/x?y=1&z=%20");
  EXPECT_EQ(urls[1]["url"], "");
  EXPECT_EQ(urls[2]["url"], std::string(build_settings::kSocialPageUrl));
}

TEST(Bridge, ExitingStopsTheSoundsAndEndsTheApplication) {
  ShellApp shell;
  test_support::AppHarness& app = *shell;
  ASSERT_TRUE(app.launch());
  QueltoAudio::playMainTheme();
  // The 3 s jingle and the 20 s theme are both sounding here, so the exit has two sounds to stop.
  app.host().advance(0.5);
  GlobalVar::jniExitApp();
  EXPECT_TRUE(app.host().ended());
  EXPECT_EQ(app.events("exit").size(), 1u);
  EXPECT_EQ(app.audio("stop", "sfx/queltoworks.ogg").size(), 1u);
  EXPECT_EQ(app.audio("stop", "sfx/theme.ogg").size(), 1u);
}

}  // namespace
