// The three panels of the main menu and the ways out of it.
#include <gtest/gtest.h>

#include <set>

#include "app/custom_var.h"
#include "app/global_var.h"
#include "menu_app.h"

using menu_test::MenuApp;

namespace {

constexpr double kFrame = 1.0 / 60;
// The title pictures and the exit text stand for their whole panels in these tests: a height of
// 384 means the panel is down and open, 1152 means it is raised out of use.
constexpr const char* kPagesTitle = "gfx/TitlePilihHalaman.png";
constexpr const char* kGamesTitle = "gfx/TitlePilihPermainan.png";
constexpr const char* kExitText = "gfx/TeksReview.png";

// The menu, live, with the page chooser open and settled.
MenuApp& openPages(MenuApp& menu) {
  // Expects a newly launched menu, because until() takes a time since launch. The first second
  // gets past the frozen opening, and the 1.5 s after the tap let the panel come to rest before a
  // test touches it.
  menu.host().until(1);
  menu.host().tap(menu_test::kStory);
  menu.host().advance(1.5);
  EXPECT_DOUBLE_EQ(menu.panelY(kPagesTitle), 384);
  return menu;
}

nlohmann::json lastReplace(MenuApp& menu) {
  auto replaces = menu.app.replaces();
  EXPECT_FALSE(replaces.empty());
  // With no scene change the expectation above fails, and the empty object avoids back() on an
  // empty list. A field such as "to" then reads as null and compares unequal.
  return replaces.empty() ? nlohmann::json::object() : replaces.back();
}

// The preview that pulses is the selected one.
int selectedPreview(MenuApp& menu) {
  // Looks at the previews in page order and returns the first with a running action. A node
  // without an "actions" field counts as having none.
  for (int n = 1; n <= 12; ++n) {
    auto node = menu.node("gfx/PreviewScene" + std::to_string(n) + ".png");
    if (node.value("actions", 0) > 0) return n;
  }
  // 0 is no page number, so a chooser with nothing selected fails a comparison with any page.
  return 0;
}

TEST(MenuPanels, PlayReleasedOverStoryOpensThePageChooser) {
  MenuApp menu;
  menu.host().until(1);
  menu.host().down(menu_test::kPlay);
  // The release point decides, not the press: the finger goes down on Play and up on Story, and
  // the page chooser must come down while the game chooser stays up.
  menu.host().up(menu_test::kStory);
  menu.host().advance(1.1);
  EXPECT_DOUBLE_EQ(menu.panelY(kPagesTitle), 384);
  EXPECT_DOUBLE_EQ(menu.panelY(kGamesTitle), 1152);
}

TEST(MenuPanels, ThePageChooserAlwaysOpensOnPageOne) {
  MenuApp menu;
  openPages(menu);
  // Page 7 is chosen first so that the selection has something to return from. Without it, a
  // chooser that kept the old page would still show page 1 and pass.
  menu.host().tap(menu_test::preview(7));
  EXPECT_EQ(selectedPreview(menu), 7);
  menu.host().tap(menu_test::kClose);
  menu.host().advance(1.5);
  EXPECT_DOUBLE_EQ(menu.panelY(kPagesTitle), 1152);
  menu.host().tap(menu_test::kStory);
  menu.host().advance(1.5);
  EXPECT_EQ(selectedPreview(menu), 1);
  auto glow = menu.app.findNodes("file", "gfx/GlowPreviewScene.png");
  // The glow is drawn by sprites apart from the previews, so the pulse being on page 1 doesn't
  // prove the glow has moved back. The count is asserted before glow[0] is read.
  ASSERT_EQ(glow.size(), 2u);
  EXPECT_EQ(glow[0]["pos"], nlohmann::json::array({128, 545}));
}

// A mode button with the two flags its release must leave. The flags are opposite in both modes:
// automatic reading hides the narration, reading alone shows it.
struct ModeCase {
  engine::Vec2 button;
  bool autoPlay;
  bool showNaration;
};

TEST(MenuPanels, APreviewReleasedOverAModeButtonStartsThatPageInThatMode) {
  for (const ModeCase& mode :
       {ModeCase{menu_test::kAutoPlay, true, false}, ModeCase{menu_test::kReadSelf, false, true}}) {
    // Each mode needs a new menu, since choosing a mode leaves the old one.
    MenuApp menu;
    openPages(menu);
    // This is a static that outlives the app, so it is set to the wrong value first. The check for
    // true then proves that the release set it.
    CustomVar::playVoice = false;
    menu.host().down(menu_test::preview(3));
    menu.host().up(mode.button);
    // Taken before time moves on, so the change is measured from the release: a release at 2.5 s
    // must ask for the page at 3.0, within a frame.
    double released = menu.host().now();
    EXPECT_EQ(CustomVar::autoPlay, mode.autoPlay);
    EXPECT_EQ(CustomVar::showNaration, mode.showNaration);
    EXPECT_TRUE(CustomVar::playVoice);
    menu.host().advance(0.6);
    auto replace = lastReplace(menu);
    EXPECT_EQ(replace["to"], "SceneRead03");
    EXPECT_EQ(replace["transition"], "fade");
    EXPECT_DOUBLE_EQ(replace["duration"].get<double>(), 1.0);
    EXPECT_NEAR(replace["t"].get<double>(), released + 0.5, kFrame);
  }
}

TEST(MenuPanels, APressOnAModeButtonAloneStartsNothing) {
  MenuApp menu;
  openPages(menu);
  // Launching makes scene changes of its own, so the test compares with this count and not with
  // zero.
  size_t before = menu.app.replaces().size();
  menu.host().down(menu_test::kAutoPlay);
  menu.host().up(menu_test::kNowhere);
  // Two seconds is well beyond the half second a mode button waits before it leaves, so a late
  // start would show too.
  menu.host().advance(2);
  EXPECT_EQ(menu.app.replaces().size(), before);
}

TEST(MenuPanels, TheBackKeyRaisesThePageChooserWithoutFadingTheModeButtons) {
  MenuApp menu;
  openPages(menu);
  menu.host().key(engine::KeyCode::Back);
  menu.host().advance(1.5);
  EXPECT_DOUBLE_EQ(menu.panelY(kPagesTitle), 1152);
  // The two ways of closing differ here: the back key leaves the mode buttons fully opaque, while
  // the close button in the next test fades them to 0. Merging the two paths would break one of
  // the tests.
  EXPECT_EQ(menu.node("gfx/ButtonOtomatis.png")["opacity"], 255);
  EXPECT_EQ(menu.node("gfx/ButtonBacaSendiri.png")["opacity"], 255);
}

TEST(MenuPanels, TheCloseButtonRaisesThePageChooserAndFadesTheModeButtons) {
  MenuApp menu;
  openPages(menu);
  menu.host().tap(menu_test::kClose);
  menu.host().advance(1.5);
  EXPECT_DOUBLE_EQ(menu.panelY(kPagesTitle), 1152);
  EXPECT_EQ(menu.node("gfx/ButtonOtomatis.png")["opacity"], 0);
}

TEST(MenuPanels, TheGameChooserClosesOnlyOnAReleaseOverItsCloseButton) {
  MenuApp menu;
  menu.host().until(1);
  menu.host().tap(menu_test::kPlay);
  menu.host().advance(1.5);
  EXPECT_DOUBLE_EQ(menu.panelY(kGamesTitle), 384);
  menu.host().down(menu_test::kClose);
  // A press that began on the close button but ended elsewhere must leave the chooser down at 384.
  // The full tap that follows shows that the same button does work.
  menu.host().up(menu_test::kNowhere);
  menu.host().advance(1.5);
  EXPECT_DOUBLE_EQ(menu.panelY(kGamesTitle), 384);
  menu.host().tap(menu_test::kClose);
  menu.host().advance(1.5);
  EXPECT_DOUBLE_EQ(menu.panelY(kGamesTitle), 1152);
}

TEST(MenuPanels, EachGameOpensWithItsResultGlobals) {
  struct GameCase {
    int number;
    const char* scene;
    int resultsType;
  };
  for (const GameCase& game : {GameCase{1, "SceneGame01", 0}, GameCase{2, "SceneGame02", 0},
                               GameCase{3, "SceneGame03", 0}, GameCase{4, "SceneGame04", 1}}) {
    MenuApp menu;
    menu.host().until(1);
    menu.host().tap(menu_test::kPlay);
    menu.host().advance(1.5);
    menu.host().tap(menu_test::gameButton(game.number));
    double pressed = menu.host().now();
    menu.host().advance(0.6);
    // The game numbers all differ, so a value left in the static by the case before cannot pass.
    // resultsType changes just once in the list, from 0 to 1 at game 4.
    EXPECT_EQ(GlobalVar::resultsGame, game.number);
    EXPECT_EQ(GlobalVar::resultsType, game.resultsType);
    auto replace = lastReplace(menu);
    EXPECT_EQ(replace["to"], game.scene);
    EXPECT_NEAR(replace["t"].get<double>(), pressed + 0.5, kFrame);
    EXPECT_DOUBLE_EQ(replace["duration"].get<double>(), 1.0);
  }
}

TEST(MenuPanels, TheReviewButtonAsksForARatingAndLeavesTheDialogOpen) {
  MenuApp menu;
  menu.host().until(1);
  menu.host().key(engine::KeyCode::Back);
  menu.host().advance(1.5);
  size_t before = menu.app.replaces().size();
  menu.host().tap(menu_test::kReview);
  auto calls = menu.app.events("java");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back()["class"], "com/queltoworks/wrapper/CreativeWrapper");
  EXPECT_EQ(calls.back()["method"], "showRate");
  // The JNI signature for a method that takes no arguments and returns nothing. It has to agree
  // with the Java side, or the lookup of the method fails.
  EXPECT_EQ(calls.back()["sig"], "()V");
  menu.host().advance(1);
  // One second is enough for the dialog to rise, so a height of 384 now means that it was left
  // open.
  EXPECT_DOUBLE_EQ(menu.panelY(kExitText), 384);
  EXPECT_EQ(menu.app.replaces().size(), before);
}

TEST(MenuPanels, TheExitButtonOpensTheGoodbyeSceneAtOnce) {
  MenuApp menu;
  menu.host().until(1);
  menu.host().key(engine::KeyCode::Back);
  menu.host().advance(1.5);
  menu.host().tap(menu_test::kExit);
  // Read with no time in between: the exit button neither waits for a bounce nor fades, unlike the
  // page and game buttons.
  auto replace = lastReplace(menu);
  EXPECT_EQ(replace["to"], "SceneBye");
  EXPECT_EQ(replace["transition"], "none");
}

// Two taps in one frame on a button that leaves the menu: it is left once, and the scene it
// opens keeps the sounds it has started.
TEST(MenuPanels, EveryButtonThatLeavesLeavesOnce) {
  // One way out of the menu. open takes a new menu to the panel where the button can be reached;
  // it is a plain function pointer, so the lambdas given for it cannot capture anything. The mode
  // button leads to page 1 because no preview is tapped first.
  struct Case {
    const char* what;
    void (*open)(MenuApp&);
    engine::Vec2 button;
    const char* to;
  };
  const Case cases[] = {
      {"a mode button", [](MenuApp& m) { openPages(m); }, menu_test::kReadSelf, "SceneRead01"},
      {"a game button",
       [](MenuApp& m) {
         m.host().until(1);
         m.host().tap(menu_test::kPlay);
         m.host().advance(1.5);
       },
       menu_test::gameButton(3), "SceneGame03"},
      {"the exit button",
       [](MenuApp& m) {
         m.host().until(1);
         m.host().key(engine::KeyCode::Back);
         m.host().advance(1.5);
       },
       menu_test::kExit, "SceneBye"},
  };
  for (const Case& c : cases) {
    MenuApp menu;
    c.open(menu);
    const size_t before = menu.app.replaces().size();
    // The clock is not advanced between the two taps, so the second arrives while the first is
    // still waiting to leave or has just asked to.
    menu.host().tap(c.button);
    menu.host().tap(c.button);
    menu.host().advance(1);
    auto replaces = menu.app.replaces();
    // Exactly one more change than before. A failure here ends the whole test, so the cases after
    // it are not run.
    ASSERT_EQ(replaces.size(), before + 1) << c.what;
    EXPECT_EQ(replaces.back()["to"], c.to) << c.what;
    // In the trace's order: the sounds started once the new scene was asked for are its own.
    bool opened = false;
    // The ids of sounds played since the new scene was asked for. A stop with an id outside this
    // set belongs to the menu and is allowed: if the menu played 4 and the new scene 5, stopping 4
    // passes and stopping 5 fails.
    std::set<int> started;
    for (const auto& e : menu.host().events()) {
      const std::string kind = e.value("ev", "");
      // Once true it stays true, so all later audio events are looked at, while those before the
      // change are passed over.
      opened = opened || (kind == "replace" && e.value("to", "") == c.to);
      if (!opened || kind != "audio") continue;
      if (e.value("op", "") == "play") started.insert(e["id"].get<int>());
      EXPECT_FALSE(e.value("op", "") == "stop" && started.contains(e["id"].get<int>()))
          << c.what << ": " << e.value("file", "") << " of " << c.to << " stopped at once";
    }
  }
}

}  // namespace
