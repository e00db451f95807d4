// Steps run as engine actions on a sprite: where the sprite is, how it is turned, faded, scaled
// and mirrored part-way through, and when the sounds and the finish are called.
#include "scenes/story/steps/step_actions.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"
#include "scenes/story/steps/step_parser.h"

namespace story {
namespace {

// Both the length of each simulated tick and the tolerance of the time checks below.
constexpr float kFrame = 1 / 60.f;

// Runs parsed steps on one sprite under a hand-driven clock, so a test chooses the exact moment at
// which it looks.
class StepActions : public testing::Test {
 protected:
  // The director is shared by the whole process, so it is reset before and after each test. The
  // clock starts at 0 to agree with now_, and the closing tick passes no time, so step times count
  // from 0.
  void SetUp() override {
    engine::Director::instance().reset();
    engine::clock::setNow(0);
    layer_ = engine::Layer::create();
    auto scene = engine::Scene::create();
    scene->addChild(layer_);
    engine::Director::instance().runWithScene(scene);
    sprite_ = engine::Sprite::create();
    sprite_->setPosition(100, 100);
    layer_->addChild(sprite_);
    engine::Director::instance().tick(0);
  }
  void TearDown() override { engine::Director::instance().reset(); }

  // A failed ASSERT leaves only this helper, not the test that called it: the sprite then has no
  // action and the test's own checks still run.
  void run(const std::string& text, const StepHooks& hooks = {}) {
    ParsedSteps parsed = parseSteps(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    sprite_->runAction(toAction(parsed.steps, hooks));
  }

  // Runs whole frames up to the one nearest t, counted from SetUp, not from the previous call. The
  // half-frame margin absorbs rounding in the summed time: until(0.1) stops after 6 frames instead
  // of slipping into a seventh. A t already passed does nothing.
  void until(double t) {
    while (now_ + kFrame / 2 < t) {
      now_ += kFrame;
      // The clock moves before the tick, so whatever runs inside the tick sees the new time in
      // both now_ and the engine clock.
      engine::clock::setNow(now_);
      engine::Director::instance().tick(kFrame);
    }
  }

  double now_ = 0;
  engine::LayerPtr layer_;
  engine::SpritePtr sprite_;
};

// The expected position is absolute: the sprite starts at (100, 100), so a finished move (0, -140)
// is written {100, -40}.
struct Pose {
  const char* steps;
  uint8_t opacityAtStart;
  double probe;  // seconds after the start
  engine::Vec2 position;
  float rotation;
  float opacity;
  float scale;
  bool flippedY = false;
};

// StepActions already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StepPoses : public StepActions, public testing::WithParamInterface<Pose> {};

TEST_P(StepPoses, MatchTheStepTable) {
  const Pose& c = GetParam();
  // Set before the steps run, because a fade's result depends on it: halfway through, fade in
  // gives 127.5 from 0 but stays at 255 from 255.
  sprite_->setOpacity(c.opacityAtStart);
  run(c.steps);
  until(c.probe);
  EXPECT_NEAR(sprite_->position().x, c.position.x, 0.6) << c.steps;
  EXPECT_NEAR(sprite_->position().y, c.position.y, 0.6) << c.steps;
  EXPECT_NEAR(sprite_->rotation(), c.rotation, 0.6) << c.steps;
  EXPECT_NEAR(sprite_->opacity(), c.opacity, 3) << c.steps;
  EXPECT_NEAR(sprite_->scale(), c.scale, 0.01) << c.steps;
  EXPECT_EQ(sprite_->flippedY(), c.flippedY) << c.steps;
}

// Worked cases: 3 hops in 1.8 s probed at 0.3 give p = 1/6 and f = 0.5, so y is 100 + 20. Ease-out
// 0.5 at half time gives 0.5^2 = 0.25 of -200, so y is 50. The jump and move together add 80 and 5
// at half time, so y is 185.
INSTANTIATE_TEST_SUITE_P(
    PartWay, StepPoses,
    testing::Values(
        Pose{"turn 40 in 0.5; wait 0.5; turn -40 in 0.5", 255, 0.75, {100, 100}, 40, 255, 1},
        Pose{"3 × [move (0, 5) in 0.2; move (0, -5) in 0.2]", 255, 0.3, {100, 102.5}, 0, 255, 1},
        Pose{"3 × [move (0, 5) in 0.2; move (0, -5) in 0.2]", 255, 1.25, {100, 100}, 0, 255, 1},
        // At progress p with f = frac(p n): (dx p, dy p + 4 h f (1 - f)).
        Pose{"jump (80, -100) in 1 with 1 hop of height 30", 255, 0.5, {140, 80}, 0, 255, 1},
        Pose{"jump (0, 0) in 1.8 with 3 hops of height 20", 255, 0.3, {100, 120}, 0, 255, 1},
        Pose{"jump (0, 0) in 1.8 with 3 hops of height 20", 255, 0.6, {100, 100}, 0, 255, 1},
        Pose{"together { move (-24, -33) in 0.1 | turn -5 in 0.1 }; wait 0.2",
             255,
             0.1,
             {76, 67},
             -5,
             255,
             1},
        // Moves and jumps together add up.
        Pose{"together { jump (-200, 0) in 0.8 with 1 hop of height 80 | move (0, 10) in 0.8 }",
             255,
             0.4,
             {0, 185},
             0,
             255,
             1},
        // ease-out r runs p^(1/r); ease-in r runs p^r.
        Pose{"ease-out 0.5 { move (0, -200) in 0.5 }", 255, 0.25, {100, 50}, 0, 255, 1},
        Pose{"ease-in 0.9 { turn 180 in 0.8 }", 255, 0.4, {100, 100}, 96.46f, 255, 1},
        Pose{"bounce-out { turn -180 in 0.5 }", 255, 0.25, {100, 100}, -137.8f, 255, 1},
        Pose{"fade out 0.2", 255, 0.1, {100, 100}, 0, 127.5f, 1},
        Pose{"fade in 0.5", 0, 0.25, {100, 100}, 0, 127.5f, 1},
        Pose{"fade in 0.5", 255, 0.25, {100, 100}, 0, 255, 1},
        Pose{"scale 0.7 in 0.2; scale 1 in 0.2", 255, 0.1, {100, 100}, 0, 255, 0.85f},
        Pose{"move (0, -460) in 0.5; turn 90 in 0.1; place (288, 423); rotation 0",
             255,
             0.7,
             {288, 423},
             0,
             255,
             1},
        Pose{"flip on; move (0, -140) in 1.7", 255, 1, {100, 100 - 140 / 1.7f}, 0, 255, 1, true},
        Pose{"flip on; move (0, -140) in 1.7; flip off", 255, 1.8, {100, -40}, 0, 255, 1, false}));

// sB stands at the start of its branch, so it is due at 0.5, while sC waits for the longer branch
// and is due at 0.5 + 0.2. The finish follows 0.3 later, at 1.0.
TEST_F(StepActions, SoundsAndTheFinishAreCalledWhereTheyStand) {
  std::vector<std::pair<std::string, double>> calls;
  // The hooks read now_ when they are called, so each recorded time is that of a whole frame;
  // hence the one-frame tolerance below.
  StepHooks hooks{[&](const std::string& name) { calls.emplace_back(name, now_); },
                  [&] { calls.emplace_back("done", now_); }, nullptr};
  run("sound sA; wait 0.5; together { wait 0.2 | sound sB }; sound sC; wait 0.3; done", hooks);
  until(1.5);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].first, "sA");
  EXPECT_NEAR(calls[0].second, 0, kFrame + 1e-4);
  EXPECT_EQ(calls[1].first, "sB");
  EXPECT_NEAR(calls[1].second, 0.5, kFrame + 1e-4);
  EXPECT_EQ(calls[2].first, "sC");
  EXPECT_NEAR(calls[2].second, 0.7, kFrame + 1e-4);
  EXPECT_EQ(calls[3].first, "done");
  EXPECT_NEAR(calls[3].second, 1.0, kFrame + 1e-4);
}

TEST_F(StepActions, FramesShowCellOneThreeTimesThenCellZero) {
  auto texture = std::make_shared<engine::Texture>();
  texture->path = "gfx/Sheet.png";
  texture->width = 106;
  texture->height = 33;
  auto cell0 = engine::SpriteFrame::create(texture, {0, 0, 53, 33});
  auto cell1 = engine::SpriteFrame::create(texture, {53, 0, 53, 33});
  // Starting on cell zero means that an origin of 53 can only come from the animation.
  sprite_->setSpriteFrame(cell0);
  StepHooks hooks{nullptr, nullptr, [&](float delay) {
                    return engine::Animation::create({cell1, cell1, cell1, cell0}, delay);
                  }};
  run("frames (0.2 s each)", hooks);
  for (double t : {0.1, 0.3, 0.55}) {
    until(t);
    EXPECT_EQ(sprite_->textureRect().origin.x, 53) << t;
  }
  until(0.7);
  EXPECT_EQ(sprite_->textureRect().origin.x, 0);
}

// With no frames hook there is nothing to show, yet the step must still take 4 × 0.2 = 0.8 s, or
// every later step would come early. The probes stand just before and just after that moment.
TEST_F(StepActions, FramesOnAPartWithoutASheetKeepItsTime) {
  bool done = false;
  run("frames (0.2 s each); done", {nullptr, [&] { done = true; }, nullptr});
  until(0.75);
  EXPECT_FALSE(done);
  until(0.82);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace story
