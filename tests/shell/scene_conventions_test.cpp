/*
 * Checks the helpers that scenes share: the factory and registry, the touch and key listeners, the
 * button bounce and the sprite loader. Two small scenes are registered for this: one notes each
 * touch and key callback it gets, the other refuses to initialise. The fixture starts a new
 * application for every test, and the tests reach the running probe through a static pointer that
 * its init sets.
 */
#include "scenes/common/scene_conventions.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "shell_app.h"

namespace {

// A scene of the common shape that records what reaches it.
class ProbeScene : public engine::Layer {
 public:
  static engine::ScenePtr scene() { return scenes::makeScene<ProbeScene>(); }
  bool init() override {
    if (!Layer::init()) return false;
    // The listener gets the address of the flag, not its value, so a test can freeze or thaw the
    // scene while it runs.
    scenes::listenToTouches(this, &frozen);
    scenes::listenToKeys(this, keyEvents);
    // Points at the probe initialised last and does not own it, so it is usable while that scene
    // lives.
    current = this;
    return true;
  }
  bool onTouchBegan(engine::Touch*, engine::Event*) override {
    seen.emplace_back("began");
    return true;
  }
  void onTouchMoved(engine::Touch*, engine::Event*) override { seen.emplace_back("moved"); }
  void onTouchEnded(engine::Touch*, engine::Event*) override { seen.emplace_back("ended"); }
  void onKeyPressed(engine::KeyCode, engine::Event*) override { seen.emplace_back("pressed"); }
  void onKeyReleased(engine::KeyCode, engine::Event*) override { seen.emplace_back("released"); }

  static inline ProbeScene* current = nullptr;
  // Static because init reads it before a test can reach the new scene; set it before the scene is
  // created.
  static inline scenes::KeyEvents keyEvents = scenes::KeyEvents::PressedAndReleased;
  bool frozen = true;
  std::vector<std::string> seen;
};
NOLU_REGISTER_SCENE(ProbeScene);

class FailingScene : public engine::Layer {
 public:
  static engine::ScenePtr scene() { return scenes::makeScene<FailingScene>(); }
  bool init() override { return false; }
};
NOLU_REGISTER_SCENE(FailingScene);

class SceneConventions : public ::testing::Test {
 protected:
  // The static choice outlives a test, so it is put back before each one.
  void SetUp() override { ProbeScene::keyEvents = scenes::KeyEvents::PressedAndReleased; }
  ProbeScene& probe() { return *ProbeScene::current; }
  ShellApp shell_;
  // Must stay declared after shell_, since members are initialised in that order and this one
  // refers into it.
  test_support::AppHarness& app_ = *shell_;
};

TEST_F(SceneConventions, TheFactoryNamesAndTagsTheLayer) {
  ASSERT_TRUE(app_.launch());
  engine::ScenePtr scene = scenes::create("ProbeScene");
  ASSERT_TRUE(scene);
  ASSERT_EQ(scene->children().size(), 1u);
  EXPECT_EQ(scene->children()[0]->name(), "ProbeScene");
  EXPECT_EQ(scene->children()[0]->tag(), 1);
  // The tag is 1 unless the caller passes another, here the engine's value for no tag.
  engine::ScenePtr untagged = scenes::makeScene<ProbeScene>(engine::kInvalidTag);
  EXPECT_EQ(untagged->children()[0]->tag(), engine::kInvalidTag);

  // A layer whose init returns false gives no scene at all, and the log names it.
  EXPECT_FALSE(scenes::create("FailingScene"));
  EXPECT_TRUE(app_.logged("FailingScene: the layer could not be created"));
}

TEST_F(SceneConventions, ScenesThatAreNotBuiltOpenNothing) {
  ASSERT_TRUE(app_.launch());
  auto names = scenes::registeredScenes();
  for (const char* name : {"SceneSplash", "SceneBye"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
  EXPECT_FALSE(scenes::create("SceneNope"));
  EXPECT_FALSE(scenes::replaceScene("SceneNope", engine::TransitionKind::Fade, 1));
  EXPECT_FALSE(scenes::replaceScene("SceneNope"));
  EXPECT_TRUE(app_.logged("scene SceneNope is not built"));
  app_.host().advanceFrames(2);
  // The one change is the launch's own; two frames were run so that a wrongly queued one would
  // show.
  EXPECT_EQ(app_.replaces().size(), 1u);
  EXPECT_EQ(app_.runningScene(), "SceneSplash");
}

TEST_F(SceneConventions, ATouchThatBeginsFrozenNeverReachesTheScene) {
  ASSERT_TRUE(app_.launchInto("ProbeScene"));
  app_.host().down({100, 100});
  // Freezing is decided when the touch begins: the move and the release of this touch stay unseen
  // although the flag is now off.
  probe().frozen = false;
  app_.host().move({110, 100});
  app_.host().up({120, 100});
  EXPECT_TRUE(probe().seen.empty());
  app_.host().down({100, 100});
  app_.host().move({110, 100});
  app_.host().up({120, 100});
  EXPECT_EQ(probe().seen, (std::vector<std::string>{"began", "moved", "ended"}));
}

TEST_F(SceneConventions, KeyListenersBindPressedAndReleasedOrReleasedOnly) {
  ASSERT_TRUE(app_.launchInto("ProbeScene"));
  app_.host().key(engine::KeyCode::Back);
  EXPECT_EQ(probe().seen, (std::vector<std::string>{"pressed", "released"}));
  // The running scene has bound its listeners already, so the new choice needs a new scene.
  ProbeScene::keyEvents = scenes::KeyEvents::ReleasedOnly;
  ASSERT_TRUE(scenes::replaceScene("ProbeScene"));
  // A frame runs first so that the new scene is in place to receive the key.
  app_.host().advanceFrames(1);
  app_.host().key(engine::KeyCode::Back);
  EXPECT_EQ(probe().seen, (std::vector<std::string>{"released"}));
}

TEST_F(SceneConventions, TheButtonBounceLastsHalfASecondThenCallsBack) {
  ASSERT_TRUE(app_.launchInto("ProbeScene"));
  auto button = engine::Sprite::create();
  probe().addChild(button);
  bool called = false;
  button->runAction(scenes::buttonBounce([&] { called = true; }));
  struct Step {
    int frames;  // since the start
    float scale;
  };
  int done = 0;
  // Steps count from the start, so each pass advances by the difference: 9, 6, 6 and 4 frames,
  // then 5 more to reach 30, which is half a second at 60 frames a second. The scale swings up,
  // down, back and down again before it settles at 1.
  for (const Step& s : {Step{9, 1.3f}, Step{15, 0.5f}, Step{21, 1.0f}, Step{25, 0.7f}}) {
    app_.host().advanceFrames(s.frames - done);
    done = s.frames;
    EXPECT_NEAR(button->scale(), s.scale, 0.08f) << s.frames;
    EXPECT_FALSE(called);
  }
  app_.host().advanceFrames(30 - done);
  EXPECT_FLOAT_EQ(button->scale(), 1.0f);
  EXPECT_TRUE(called);
  EXPECT_FLOAT_EQ(scenes::buttonBounce()->duration(), 0.5f);
}

TEST_F(SceneConventions, AMissingPictureBecomesAnEmptySprite) {
  ASSERT_TRUE(app_.launch());
  // The loader adds the gfx folder itself, and the name stays as it was given.
  auto placeholder = scenes::sprite("Missing.png");
  ASSERT_TRUE(placeholder);
  EXPECT_FALSE(placeholder->texture());
  EXPECT_EQ(placeholder->name(), "Missing.png");
  EXPECT_TRUE(app_.logged("HILANG gfx/Missing.png"));
  auto real = scenes::sprite("SplashStar.png");
  ASSERT_TRUE(real && real->texture());
  EXPECT_EQ(real->texture()->path, "gfx/SplashStar.png");
}

}  // namespace
