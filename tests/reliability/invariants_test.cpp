// The invariants the monkey checks after every frame, each shown failing on a small scene graph
// driven by the headless host.
#include "tools/monkey/invariants.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/audio/audio_player.h"
#include "engine/headless/host.h"
#include "engine/io/settings_store.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/transition.h"
#include "services/audio/quelto_audio.h"
#include "test_files.h"

namespace reliability_test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class InvariantsTest : public ::testing::Test {
 protected:
  // The initialisers follow the order in which the members are declared: both folders must exist
  // before the host takes their paths, and the host comes before the invariants, which are given
  // the settings store's path. Keep the declarations in that order.
  InvariantsTest()
      : host_({{assets_.path()}, data_.path(), {1024, 768}, 0, 1}),
        invariants_(engine::SettingsStore::instance().path()) {
    // The invariants are fed every event the host reports, so check can judge by what happened
    // earlier as well as by the present state.
    host_.setListener([this](const nlohmann::json& event) { invariants_.observe(event); });
  }
  ~InvariantsTest() override {
    // These ids are static and outlive the fixture; left in place, they would be checked in the
    // next test against a player that need not know them.
    QueltoAudio::_EffectsID.clear();
    QueltoAudio::_MusicID = -1;
  }

  static void SetUpTestSuite() {
    // The 10 s sound outlasts the checks that need something still playing, and the 0.12 s click
    // ends by itself within a few frames. Both are written once and shared by the tests of the
    // suite.
    soundDir_ = new test_support::TempDir("nolu-invariants-sounds");
    test_support::writeSound(soundDir_->path(), "sfx/long.ogg", 10);
    test_support::writeSound(soundDir_->path(), "sfx/click.ogg", 0.12);
  }
  static void TearDownTestSuite() { delete soundDir_; }

  // A scene holding one sprite named "probe".
  engine::ScenePtr sceneWithSprite(engine::Sprite** sprite = nullptr) {
    auto scene = engine::Scene::create();
    auto s = engine::Sprite::create();
    s->setName("probe");
    if (sprite) *sprite = s.get();
    scene->addChild(s);
    return scene;
  }
  int playLong() { return engine::AudioPlayer::play(soundDir_->path() + "sfx/long.ogg"); }
  int playClick() { return engine::AudioPlayer::play(soundDir_->path() + "sfx/click.ogg"); }
  // An empty string stands for no problem, so a test can compare the result or search it without
  // unwrapping an optional.
  std::string problem() { return invariants_.check().value_or(""); }

  static test_support::TempDir* soundDir_;
  test_support::TempDir assets_{"nolu-invariants-assets"};
  test_support::TempDir data_{"nolu-invariants-data"};
  engine::headless::Host host_;
  monkey::Invariants invariants_;
};

test_support::TempDir* InvariantsTest::soundDir_ = nullptr;

TEST_F(InvariantsTest, AHealthySceneHoldsEveryInvariant) {
  engine::Director::instance().runWithScene(sceneWithSprite());
  host_.advanceFrames(2);
  EXPECT_EQ(problem(), "");
}

TEST_F(InvariantsTest, NoSceneOnScreenIsAFault) {
  EXPECT_NE(problem().find("no scene is running"), std::string::npos);
}

TEST_F(InvariantsTest, ANodeWithANonFiniteGeometryIsNamed) {
  struct Case {
    const char* what;
    void (*spoil)(engine::Sprite&);
  };
  const Case cases[] = {
      {"position", [](engine::Sprite& s) { s.setPosition(kNaN, 3); }},
      {"scale", [](engine::Sprite& s) { s.setScaleY(kInf); }},
      {"rotation", [](engine::Sprite& s) { s.setRotation(kNaN); }},
      {"anchor",
       [](engine::Sprite& s) {
         s.setAnchorPoint({0, -kInf});
       }},
      {"size",
       [](engine::Sprite& s) {
         s.setContentSize({kNaN, 1});
       }},
  };
  for (const Case& c : cases) {
    engine::Sprite* sprite = nullptr;
    // Each case gets a fresh scene, so the geometry spoiled in the last case is gone.
    engine::Director::instance().replaceScene(sceneWithSprite(&sprite));
    host_.advanceFrames(1);
    // The sprite must be healthy first, or the problem found below could not be put down to this
    // case's change.
    ASSERT_EQ(problem(), "") << c.what;
    c.spoil(*sprite);
    // No frame is advanced after the change: the check reads the nodes as they stand.
    std::string found = problem();
    EXPECT_NE(found.find("non-finite"), std::string::npos) << c.what << ": " << found;
    EXPECT_NE(found.find("Sprite 'probe'"), std::string::npos) << c.what << ": " << found;
  }
}

TEST_F(InvariantsTest, TheOutgoingSceneOfATransitionIsCheckedToo) {
  engine::Sprite* sprite = nullptr;
  engine::Director::instance().runWithScene(sceneWithSprite(&sprite));
  engine::Director::instance().replaceScene(
      engine::TransitionScene::create(engine::TransitionKind::Fade, 1, engine::Scene::create()));
  // Ten frames are about 0.17 s of a fade that lasts 1 s, so the old scene and its sprite are
  // still there to be checked.
  host_.advanceFrames(10);
  ASSERT_TRUE(engine::Director::instance().isInTransition());
  EXPECT_EQ(problem(), "");
  sprite->setRotation(kInf);
  EXPECT_NE(problem().find("non-finite"), std::string::npos);
}

TEST_F(InvariantsTest, TrackedSoundsMustBeKnownToThePlayer) {
  engine::Director::instance().runWithScene(engine::Scene::create());
  const int playing = playLong();
  ASSERT_GT(playing, 0);
  QueltoAudio::_EffectsID = {playing};
  EXPECT_EQ(problem(), "");
  // The sound is still playing and known; the repeated id alone is the fault.
  QueltoAudio::_EffectsID = {playing, playing};
  EXPECT_NE(problem().find("tracked twice"), std::string::npos);
  QueltoAudio::_EffectsID = {playing, 4242};
  EXPECT_NE(problem().find("effect id 4242"), std::string::npos);
  // Cleared so that the faults found below concern the music id only.
  QueltoAudio::_EffectsID.clear();

  QueltoAudio::_MusicID = playing;
  EXPECT_EQ(problem(), "");
  engine::AudioPlayer::stop(playing);
  // The music was stopped through the player while its id stayed behind, unlike a music that runs
  // to its end.
  EXPECT_NE(problem().find("music id"), std::string::npos);
}

TEST_F(InvariantsTest, AMusicThatEndedByItselfMayKeepItsId) {
  engine::Director::instance().runWithScene(engine::Scene::create());
  const int music = playLong();
  QueltoAudio::_MusicID = music;
  // One second more than the sound lasts, so it ends without being stopped.
  host_.advance(11);
  ASSERT_FALSE(engine::AudioPlayer::isKnown(music));
  EXPECT_EQ(problem(), "");
}

TEST_F(InvariantsTest, AnEffectOfTheLastSceneMustNotPlayOnInTheNext) {
  // When the sound begins, counted in the steps that startStep opens. Only a sound from a step
  // before the scene change can be at fault.
  enum class Start { EarlierStep, SameStepAsTheChange, AfterTheChange };
  struct Case {
    const char* what;
    Start start;
    bool stopBefore, isMusic, fade;
    bool fault;
  };
  const Case cases[] = {
      {"left playing", Start::EarlierStep, false, false, false, true},
      {"left playing through a fade", Start::EarlierStep, false, false, true, true},
      {"stopped before the change", Start::EarlierStep, true, false, false, false},
      {"the background music", Start::EarlierStep, false, true, true, false},
      {"played as the new scene is made", Start::SameStepAsTheChange, false, false, true, false},
      {"started by the new scene", Start::AfterTheChange, false, false, true, false},
  };
  for (const Case& c : cases) {
    // A plain scene to begin from; the check after it shows that nothing is carried over from the
    // case before.
    engine::Director::instance().replaceScene(engine::Scene::create());
    host_.advanceFrames(1);
    ASSERT_EQ(problem(), "") << c.what;
    invariants_.startStep();
    int id = c.start == Start::AfterTheChange ? -1 : playLong();
    // The same sound, tracked as music, is allowed to play on into the next scene.
    if (c.isMusic) QueltoAudio::_MusicID = id;
    if (c.stopBefore) engine::AudioPlayer::stop(id);
    // Opening another step here puts the sound in an earlier step than the change. Without it the
    // case would be the same as a sound played while the new scene is made, which is allowed.
    if (c.start == Start::EarlierStep) invariants_.startStep();
    engine::ScenePtr next = engine::Scene::create();
    engine::Director::instance().replaceScene(
        c.fade ? engine::TransitionScene::create(engine::TransitionKind::Fade, 1, next) : next);
    if (c.start == Start::AfterTheChange) id = playLong();
    std::string found;
    // 90 frames are 1.5 s, enough for the 1 s fade to finish and the new scene to stand alone,
    // while the 10 s sound is still playing. The loop stops at the first problem.
    for (int frame = 0; frame < 90 && found.empty(); ++frame) {
      invariants_.startStep();
      host_.advanceFrames(1);
      found = problem();
    }
    // Holds both ways: a fault must be found, and an allowed case must stay quiet for all 90
    // frames.
    EXPECT_EQ(!found.empty(), c.fault) << c.what << ": " << found;
    if (c.fault) {
      EXPECT_NE(found.find("sfx/long.ogg"), std::string::npos) << found;
    }
    engine::AudioPlayer::stop(id);
    QueltoAudio::_MusicID = -1;
  }
}

TEST_F(InvariantsTest, NodesAndSoundsMustNotGrowWithoutBound) {
  auto scene = engine::Scene::create();
  engine::Director::instance().runWithScene(scene);
  // The scene and 4,999 children: 5,000 nodes.
  for (int i = 0; i < 4999; ++i) scene->addChild(engine::Node::create());
  EXPECT_EQ(problem(), "");
  scene->addChild(engine::Node::create());
  // 5,000 nodes are still allowed; the fault begins with the next one.
  EXPECT_NE(problem().find("5001 nodes on screen"), std::string::npos);
  // Takes the node count back under its limit, so that a problem found below comes from the
  // sounds.
  scene->removeAllChildren();

  // Sounds count once they have played for 0.5 s.
  std::vector<int> ids;
  ids.reserve(17);
  for (int i = 0; i < 17; ++i) ids.push_back(playLong());
  // 29 frames are about 0.48 s, just short of the age at which a sound counts; the next frame
  // reaches 0.5 s.
  host_.advanceFrames(29);
  EXPECT_EQ(problem(), "");
  host_.advanceFrames(1);
  EXPECT_NE(problem().find("17 sounds"), std::string::npos) << problem();
  // Stopping one leaves 16, the most that may play at once.
  engine::AudioPlayer::stop(ids.back());
  ids.pop_back();
  EXPECT_EQ(problem(), "");
  for (int id : ids) engine::AudioPlayer::stop(id);

  // A burst of clicks, each ending by itself, is no pile-up.
  for (int frame = 0; frame < 5; ++frame) {
    // Fifty clicks in five frames are far more than 16, but each lasts 0.12 s and is over before
    // it would count at 0.5 s.
    for (int i = 0; i < 10; ++i) playClick();
    host_.advanceFrames(1);
  }
  // Watching for a full second covers the moment at which the clicks would have begun to count.
  for (int frame = 0; frame < 60; ++frame) {
    ASSERT_EQ(problem(), "") << "frame " << frame;
    host_.advanceFrames(1);
  }
}

TEST_F(InvariantsTest, TheSettingsFileMustLoadAndHoldWhatTheStoreHolds) {
  engine::Director::instance().runWithScene(engine::Scene::create());
  engine::SettingsStore& store = engine::SettingsStore::instance();
  store.setBool("MUSIC", false);
  EXPECT_EQ(problem(), "");
  EXPECT_EQ(invariants_.checkSaved().value_or(""), "");

  // Another writer puts other values in the file: the store's values are no longer saved.
  std::ofstream(store.path(), std::ios::trunc) << R"({"MUSIC": {"type": "bool", "value": true}})";
  // The file is valid but says true where the store holds false, so it loads and only the
  // comparison fails.
  EXPECT_NE(problem().find("its file holds"), std::string::npos);

  std::ofstream(store.path(), std::ios::trunc) << R"({"MUSIC": {"type": "bo)";
  // The text is cut off inside a string, so it is not valid JSON; this is reported as a file that
  // does not load, not as a differing value.
  EXPECT_NE(problem().find("does not load"), std::string::npos);
}

}  // namespace
}  // namespace reliability_test
