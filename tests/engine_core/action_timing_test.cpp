/*
 * Steps a live scene through fixed 1/60 s frames and checks in which frame actions finish and what
 * values they leave on their nodes. SetUp installs a running scene with one layer, and addNode
 * hangs fresh nodes under it, since actions do not advance outside the running scene. A test
 * starts actions, calls frames(n) to tick the director, then reads the node, so the first tick
 * after runAction is frame 1 and an action of t seconds ends in frame 60 t. Callbacks write to
 * locals of the test, which outlive the ticks that run them.
 */
#include <functional>
#include <string>

#include "engine/actions/actions.h"
#include "engine/actions/ease_functions.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

class ActionTiming : public EngineTest {
 protected:
  // The base SetUp resets the director, so the scene has to be installed after it.
  void SetUp() override {
    EngineTest::SetUp();
    layer_ = Layer::create();
    runScene(layer_);
  }

  // The layer holds a reference to the node too, so the node outlives the caller's pointer until
  // it is removed from the layer.
  NodePtr addNode() {
    auto node = Node::create();
    layer_->addChild(node);
    return node;
  }

  LayerPtr layer_;
};

FiniteActionPtr delay(float s) { return DelayTime::create(s); }

struct LengthCase {
  std::string name;
  // A factory rather than a finished action, so an action is built when its row runs and no state
  // carries over between rows.
  std::function<ActionPtr()> make;
  int frames;  // the frame in which the action is done
};

// Checks the end from both sides: after frames - 1 ticks the action must still be running, and one
// tick later it must be gone. For a row with 1 frame the first check comes after zero ticks, which
// proves that even instants wait for a tick instead of finishing inside runAction.
TEST_F(ActionTiming, ActionsEndOnTheFrameTheyAreDue) {
  const LengthCase cases[] = {
      {"wait 0.5", [] { return delay(0.5f); }, 30},
      {"wait 0 ends on its first step", [] { return delay(0); }, 1},
      {"instant",
       [] {
         return Place::create({1, 1});
       },
       1},
      {"two waits",
       [] {
         return Sequence::create({delay(0.5f), delay(0.5f)});
       },
       60},
      {"button bounce",
       [] {
         // The parts take 9, 6, 6, 4.5 and 4.5 frames, 30 in total. The time left over when a part
         // ends in mid-frame must pass to the next part; rounding the last two up to 5 frames
         // would end the sequence in frame 31.
         return Sequence::create({ScaleTo::create(0.15f, 1.3f), ScaleTo::create(0.1f, 0.5f),
                                  ScaleTo::create(0.1f, 1.0f), ScaleTo::create(0.075f, 0.7f),
                                  ScaleTo::create(0.075f, 1.0f)});
       },
       30},
      {"thirds",
       [] {
         // 1/3 s has no exact float value, so rounding in the summed lengths or in the elapsed
         // time must not push the end to frame 61.
         return Sequence::create({delay(1 / 3.f), delay(1 / 3.f), delay(1 / 3.f)});
       },
       60},
      {"narration timeline",
       [] {
         // The waits add up to 24 s, or 24 x 60 = 1440 frames, long enough for drift in the summed
         // frame time to show as a late or early end.
         return Sequence::create({delay(0.5f), delay(4.7f), delay(6.1f), delay(5.9f), delay(6.8f)});
       },
       1440},
      {"instants only",
       [] {
         // Instants take no time, so both are done within the same first step.
         return Sequence::create({Show::create(), Hide::create()});
       },
       1},
      {"spawn lasts as its longest",
       [] {
         // The longer child decides: max(0.2, 0.5) s is 30 frames.
         return Spawn::create({delay(0.2f), MoveBy::create(0.5f, {10, 0})});
       },
       30},
      {"repeat 4 x 0.25", [] { return Repeat::create(delay(0.25f), 4); }, 60},
      {"repeat of a sequence",
       [] {
         return Repeat::create(Sequence::create({delay(0.1f), delay(0.15f)}), 3);
       },
       45},
      {"eased",
       [] {
         return EaseBounceOut::create(MoveBy::create(0.75f, {0, -100}));
       },
       45},
      {"nested",
       [] {
         // The spawn lasts max(0.25, 0.1 + 0.1) = 0.25 s, and the two rounds of 7.5 frames add
         // another 0.25 s. The half frame has to carry over between rounds for the total to stay
         // 30.
         return Sequence::create(
             {Spawn::create({delay(0.25f), Sequence::create({delay(0.1f), delay(0.1f)})}),
              Repeat::create(delay(0.125f), 2)});
       },
       30},
  };
  for (const auto& c : cases) {
    // A new node per row keeps the count of running actions to the action under test.
    auto node = addNode();
    node->runAction(c.make());
    frames(c.frames - 1);
    EXPECT_EQ(node->numberOfRunningActions(), 1u) << c.name << ": ended early";
    frames(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u) << c.name << ": did not end on time";
  }
}

// The first mark fires on the first tick, not inside runAction, and uses up none of that tick's
// time, so the first wait still ends in frame 30. The two marks after it share that frame, and the
// last comes at 0.75 s, frame 45.
TEST_F(ActionTiming, CallsInASequenceFireInTheFrameTheyAreReached) {
  auto node = addNode();
  std::vector<uint64_t> calls;
  auto mark = [&] {
    return CallFunc::create([&] { calls.push_back(Director::instance().frameNumber()); });
  };
  const uint64_t start = Director::instance().frameNumber();
  node->runAction(Sequence::create({mark(), delay(0.5f), mark(), mark(), delay(0.25f), mark()}));
  // Running past frame 45 lets the size check catch a call that fires twice.
  frames(60);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0] - start, 1u);
  EXPECT_EQ(calls[1] - start, 30u);
  EXPECT_EQ(calls[2] - start, 30u);
  EXPECT_EQ(calls[3] - start, 45u);
}

// The second action starts during frame 30 and must end in frame 60. Frame 30 itself must not
// count as its first step, or it would end in frame 59.
TEST_F(ActionTiming, AnActionStartedByACallbackCountsFromThatFrame) {
  auto first = addNode();
  auto second = addNode();
  uint64_t ended = 0;
  first->runAction(Sequence::create(
      {delay(0.5f), CallFunc::create([&] {
         second->runAction(Sequence::create(
             {delay(0.5f), CallFunc::create([&] { ended = Director::instance().frameNumber(); })}));
       })}));
  const uint64_t start = Director::instance().frameNumber();
  frames(70);
  EXPECT_EQ(ended - start, 60u);
}

TEST_F(ActionTiming, JumpFollowsItsHops) {
  auto node = addNode();
  node->setPosition(100, 200);
  // Frame 39 is p = 0.65, so 2p = 1.3 and f = 0.3: x = 100 + 65 and y = 200 - 26 + 42 = 216. Frame
  // 30 has f = 0, where the node touches down between the hops.
  node->runAction(JumpBy::create(1, {100, -40}, 50, 2));
  struct Sample {
    int frame;  // cumulative
    Vec2 at;
  };
  // offset(p) = (dx p, dy p + 4 h f (1 - f)), f = frac(2 p)
  const Sample samples[] = {{15, {125, 190 + 50}},
                            {30, {150, 180}},
                            {39, {165, 174 + 4 * 50 * 0.3f * 0.7f}},
                            {60, {200, 160}}};
  int done = 0;
  for (const auto& s : samples) {
    // Sample frames count from the start, so only the difference is stepped: 15, 15, 9 and 21
    // ticks.
    frames(s.frame - done);
    done = s.frame;
    EXPECT_NEAR(node->position().x, s.at.x, 1e-3f) << "frame " << s.frame;
    EXPECT_NEAR(node->position().y, s.at.y, 1e-3f) << "frame " << s.frame;
  }
}

TEST_F(ActionTiming, EasesRemapProgress) {
  auto bounced = addNode();
  auto sined = addNode();
  bounced->runAction(EaseBounceOut::create(MoveBy::create(1, {100, 0})));
  sined->runAction(EaseSineOut::create(MoveBy::create(1, {100, 0})));
  frames(12);
  // Frame 12 is progress 0.2, which the first bounce arc maps to 7.5625 x 0.04 = 0.3025, so x is
  // 30.25 instead of the linear 20.
  EXPECT_NEAR(bounced->position().x, 100 * 7.5625f * 0.04f, 1e-3f);
  EXPECT_NEAR(sined->position().x, 100 * std::sin(0.2f * 3.14159265f / 2), 1e-3f);
  frames(48);
  // Compared without tolerance: an eased action must finish on its exact end value.
  EXPECT_EQ(bounced->position(), Vec2(100, 0));
  EXPECT_EQ(sined->position(), Vec2(100, 0));
}

struct OvershootCase {
  std::string name;
  std::function<ActionPtr()> make;
  // Picks the property under test, so scale, position and rotation rows share one loop.
  std::function<float(const Node&)> read;
  int frame;       // of a 1 s action
  float expected;  // past the end value (or short of the start)
  float end;
};

// Eased values beyond the end show before the end: a back-out entrance passes its target.
TEST_F(ActionTiming, OvershootingEasesPassTheirEndBeforeLandingOnIt) {
  auto scale = [](const Node& n) { return n.scaleX(); };
  auto x = [](const Node& n) { return n.position().x; };
  auto angle = [](const Node& n) { return n.rotation(); };
  // Progress 0.5 maps to more than 1, which puts a 100 unit move at 108.77 halfway through.
  // Clamping eased progress to 0..1 anywhere on the way to the node would fail these rows.
  const float backOutAtHalf = 1.0876975f;
  const OvershootCase cases[] = {
      {"back-out scale", [] { return EaseBackOut::create(ScaleTo::create(1, 1)); }, scale, 30,
       backOutAtHalf, 1},
      {"back-out scale late", [] { return EaseBackOut::create(ScaleTo::create(1, 1)); }, scale, 48,
       ease::backOut(0.8f), 1},
      {"back-out move by",
       [] {
         return EaseBackOut::create(MoveBy::create(1, {100, 0}));
       },
       x, 30, 100 * backOutAtHalf, 100},
      {"back-out move to",
       [] {
         return EaseBackOut::create(MoveTo::create(1, {100, 0}));
       },
       x, 30, 100 * backOutAtHalf, 100},
      {"back-out jump",
       [] {
         return EaseBackOut::create(JumpBy::create(1, {100, 0}, 0, 1));
       },
       x, 30, 100 * backOutAtHalf, 100},
      {"back-out rotate", [] { return EaseBackOut::create(RotateBy::create(1, 90)); }, angle, 30,
       90 * backOutAtHalf, 90},
      {"back-in scale undershoots", [] { return EaseBackIn::create(ScaleTo::create(1, 1)); }, scale,
       30, -0.0876975f, 1},
  };
  for (const auto& c : cases) {
    auto node = addNode();
    // Starting from scale 0 makes a ScaleTo of 1 show the eased progress itself, so the back-in
    // row can expect a negative scale.
    node->setScale(0);
    node->runAction(c.make());
    frames(c.frame);
    EXPECT_NEAR(c.read(*node), c.expected, 1e-3f) << c.name;
    frames(60 - c.frame);
    EXPECT_EQ(c.read(*node), c.end) << c.name << ": lands exactly on its end";
  }
}

// Relative actions must add their change to what the node has now. x becomes 10 + 100 + 20, y
// becomes 10 + 50 as the jump returns to its base line, and the rotation 90 - 30. Writing start
// plus offset would erase the share of the other actions.
TEST_F(ActionTiming, ConcurrentRelativeActionsAddUp) {
  auto node = addNode();
  node->setPosition(10, 10);
  node->runAction(MoveBy::create(1, {100, 0}));
  node->runAction(MoveBy::create(0.5f, {0, 50}));
  node->runAction(JumpBy::create(1, {20, 0}, 30, 1));
  node->runAction(RotateBy::create(1, 90));
  node->runAction(RotateBy::create(0.5f, -30));
  frames(60);
  EXPECT_NEAR(node->position().x, 130, 1e-3f);
  EXPECT_NEAR(node->position().y, 60, 1e-3f);
  EXPECT_NEAR(node->rotation(), 60, 1e-3f);
}

// Exact comparison on purpose: rounding left over from 60 small steps must not survive the last
// one.
TEST_F(ActionTiming, ALoneMoveLandsExactlyOnItsEnd) {
  auto node = addNode();
  node->setPosition(558, 704);
  node->runAction(MoveTo::create(1, {558, 833}));
  frames(60);
  EXPECT_EQ(node->position(), Vec2(558, 833));
}

// Halfway, the fade in is at 100 + 155 / 2 = 177.5, stored as 178, and the fade out at 100 / 2 =
// 50. Starting from 0 or 255 instead would give about 128 for both.
TEST_F(ActionTiming, FadesStartFromTheCurrentOpacity) {
  auto fadingIn = addNode();
  auto fadingOut = addNode();
  auto opaque = addNode();
  fadingIn->setOpacity(100);
  fadingOut->setOpacity(100);
  fadingIn->runAction(FadeIn::create(1));
  fadingOut->runAction(FadeOut::create(1));
  opaque->runAction(FadeIn::create(1));
  frames(30);
  EXPECT_EQ(fadingIn->opacity(), 178);
  EXPECT_EQ(fadingOut->opacity(), 50);
  EXPECT_EQ(opaque->opacity(), 255);
  EXPECT_EQ(opaque->numberOfRunningActions(), 1u) << "a fade in on an opaque node is a pause";
  frames(30);
  EXPECT_EQ(fadingIn->opacity(), 255);
  EXPECT_EQ(fadingOut->opacity(), 0);
  EXPECT_EQ(opaque->numberOfRunningActions(), 0u);
}

// The three rounds of 6 frames end in frame 18. The endless action completes a round every 15
// frames, so its count is 4 at frame 60, still 4 at frame 61 and 5 at frame 75.
TEST_F(ActionTiming, RepeatsCountTheirRounds) {
  auto node = addNode();
  int rounds = 0;
  node->runAction(Repeat::create(
      Sequence::create({MoveBy::create(0.1f, {10, 0}), CallFunc::create([&] { ++rounds; })}), 3));
  int forever = 0;
  node->runAction(RepeatForever::create(
      Sequence::create({delay(0.25f), CallFunc::create([&] { ++forever; })})));
  frames(60);
  EXPECT_EQ(rounds, 3);
  EXPECT_NEAR(node->position().x, 30, 1e-3f);
  EXPECT_EQ(forever, 4);
  frames(1);
  EXPECT_EQ(forever, 4);
  frames(14);
  EXPECT_EQ(forever, 5);
}

// A round without length never uses up the frame's time, so looping until the time is spent would
// hang. One round per tick is the rule.
TEST_F(ActionTiming, ZeroLengthRepeatForeverRunsOncePerFrame) {
  auto node = addNode();
  int calls = 0;
  node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
  // The empty sequence has nothing to count; the test checks it simply by getting through the
  // ticks.
  node->runAction(RepeatForever::create(Sequence::create(std::vector<FiniteActionPtr>{})));
  frames(3);
  EXPECT_EQ(calls, 3);
}

// The tag sits on the sequence, so stopping it must also halt the move inside it, at 30 of 60
// units, and keep the callback from firing. The rotation under the other tag runs to its end.
TEST_F(ActionTiming, StoppingByTagStopsTheInnerActions) {
  auto node = addNode();
  int calls = 0;
  auto seq = Sequence::create({MoveBy::create(1, {60, 0}), CallFunc::create([&] { ++calls; })});
  seq->setTag(7);
  node->runAction(seq);
  auto other = RotateBy::create(1, 60);
  other->setTag(8);
  node->runAction(other);
  frames(30);
  EXPECT_EQ(node->getActionByTag(7), seq.get());
  node->stopActionByTag(7);
  EXPECT_EQ(node->getActionByTag(7), nullptr);
  EXPECT_EQ(node->getActionByTag(8), other.get());
  frames(60);
  EXPECT_NEAR(node->position().x, 30, 1e-3f);
  EXPECT_NEAR(node->rotation(), 60, 1e-3f);
  EXPECT_EQ(calls, 0);
}

// The first callback clears the action list while the sequence is in the middle of a step. The
// second callback would be due in that same step, so the sequence has to notice that it was
// stopped.
TEST_F(ActionTiming, ACallbackThatStopsItsNodesActionsEndsTheSequence) {
  auto node = addNode();
  int after = 0;
  // A raw pointer, because a shared one in the callback would let the node's own action keep the
  // node alive.
  Node* raw = node.get();
  node->runAction(Sequence::create(
      {CallFunc::create([raw] { raw->stopAllActions(); }), CallFunc::create([&] { ++after; })}));
  frames(2);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// Time spent detached or under a paused ancestor is neither counted nor made up later: of 105
// ticks, just the 15 before the pause and the 45 after it move the node.
TEST_F(ActionTiming, ActionsAdvanceOnlyWhileTheNodeRunsUnpaused) {
  auto node = Node::create();
  node->runAction(MoveBy::create(1, {60, 0}));
  frames(30);
  EXPECT_EQ(node->position().x, 0) << "not part of the running scene";
  layer_->addChild(node);
  frames(15);
  EXPECT_NEAR(node->position().x, 15, 1e-3f);
  layer_->pause();
  frames(15);
  EXPECT_NEAR(node->position().x, 15, 1e-3f) << "an ancestor is paused";
  layer_->resume();
  frames(45);
  EXPECT_NEAR(node->position().x, 60, 1e-3f);
}

TEST_F(ActionTiming, ActionsDieWithTheirNode) {
  auto node = addNode();
  int calls = 0;
  node->runAction(Sequence::create({delay(0.5f), CallFunc::create([&] { ++calls; })}));
  node->runAction(RemoveSelf::create());
  std::weak_ptr<Node> watch = node;
  // Leaves the layer as the node's owner, so RemoveSelf in the first tick destroys it, long before
  // the callback due in frame 30.
  node.reset();
  frames(60);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine::test
