/*
 * Tests scheduled callbacks by stepping whole frames of a sixtieth of a second. The fixture runs a
 * scene with one layer, and most callbacks hang on that layer under a string key. Time advances
 * only through frames(), so the frame on which a callback fires is exact.
 */
#include <vector>

#include "engine_fixture.h"

namespace engine::test {
namespace {

class Scheduler : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    layer_ = Layer::create();
    runScene(layer_);
  }
  uint64_t frame() const { return Director::instance().frameNumber(); }
  LayerPtr layer_;
};

TEST_F(Scheduler, AOneSecondScheduleFiresEverySecond) {
  std::vector<uint64_t> fired;
  // Earlier frames may already have been counted, so firings are measured from here.
  const uint64_t start = frame();
  layer_->schedule([&](float) { fired.push_back(frame() - start); }, 1.0f, "timer");
  frames(180);
  EXPECT_EQ(fired, (std::vector<uint64_t>{60, 120, 180}));
}

TEST_F(Scheduler, IntervalZeroFiresEveryFrameWithTheFrameTime) {
  std::vector<float> dts;
  layer_->schedule([&](float dt) { dts.push_back(dt); }, 0, "tick");
  frames(3);
  EXPECT_EQ(dts, (std::vector<float>(3, kFrame)));
}

TEST_F(Scheduler, UnscheduleAndReplaceByKey) {
  int a = 0, b = 0;
  layer_->schedule([&](float) { ++a; }, 0.5f, "k");
  frames(30);
  // The same key replaces the first schedule. That one fired once at 0.5 s (30 frames); the new
  // one fires every 15 frames, so twice in the next 30, while a stays at 1.
  layer_->schedule([&](float) { ++b; }, 0.25f, "k");
  EXPECT_TRUE(layer_->isScheduled("k"));
  frames(30);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  layer_->unschedule("k");
  EXPECT_FALSE(layer_->isScheduled("k"));
  frames(60);
  EXPECT_EQ(b, 2);
}

// At 0.1 s the callback would run about ten times in 60 frames. It removes its own entry while
// that entry is being run, which the scheduler has to survive.
TEST_F(Scheduler, ACallbackMayUnscheduleItself) {
  int calls = 0;
  layer_->schedule(
      [&](float) {
        ++calls;
        layer_->unschedule("once");
      },
      0.1f, "once");
  frames(60);
  EXPECT_EQ(calls, 1);
}

// Only time on the scene and not paused counts. The 120 frames before the add and the 120 while
// paused add nothing; 30 before the pause and 30 after it make up the full second.
TEST_F(Scheduler, SchedulesWaitWhileTheNodeIsOffTheSceneOrPaused) {
  auto node = Node::create();
  int calls = 0;
  node->schedule([&](float) { ++calls; }, 1.0f, "t");
  frames(120);
  EXPECT_EQ(calls, 0);
  layer_->addChild(node);
  frames(30);
  node->pause();
  frames(120);
  EXPECT_EQ(calls, 0);
  node->resume();
  frames(30);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine::test
