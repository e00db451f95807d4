// The host's frame loop and virtual clock.
#include <gtest/gtest.h>

#include "engine/actions/actions.h"
#include "engine/base/clock.h"
#include "engine/scene/director.h"
#include "host_fixture.h"

namespace simtest {
namespace {

using engine::Director;

// The expected counts are running totals: 1, then 1 + 2, then 3 + 0, then 3 + 60. Time is a count
// of frames divided by 60, and the host and the engine's clock must agree on it.
TEST_F(HostTest, WaitsRoundToWholeFrames) {
  start();
  struct Step {
    double wait;
    int64_t frames;  // after the step
  };
  // 0.024 s is 1.44 frames, 0.025 s is 1.5 frames (rounds up), 0.008 s is 0.48 frames.
  for (Step step : {Step{0.024, 1}, Step{0.025, 3}, Step{0.008, 3}, Step{1, 63}}) {
    host->advance(step.wait);
    EXPECT_EQ(host->frames(), step.frames) << "after wait " << step.wait;
  }
  EXPECT_DOUBLE_EQ(host->now(), 63.0 / 60);
  EXPECT_DOUBLE_EQ(engine::clock::now(), 63.0 / 60);
}

// The argument is a point in time and not a length, so a target already reached runs no frame and
// the clock does not go back.
TEST_F(HostTest, UntilIsANoOpWhenAlreadyPast) {
  start();
  host->until(1);
  EXPECT_EQ(host->frames(), 60);
  host->until(0.5);
  host->until(1);
  EXPECT_EQ(host->frames(), 60);
  host->until(1.01);  // 60.6 frames: the nearest is 61
  EXPECT_EQ(host->frames(), 61);
}

TEST_F(HostTest, WallClockFollowsVirtualTimeFromTheEpoch) {
  start(probeScene, {1024, 768}, 1700000000);
  EXPECT_EQ(engine::clock::wallSeconds(), 1700000000);
  host->advance(2.5);
  // Wall time is in whole seconds and the fraction is cut off: 2.5 s after the epoch gives 2.
  EXPECT_EQ(engine::clock::wallSeconds(), 1700000002);
}

// Strictly rising times show that no frame ticks twice. Half a second is 30 frames; the lower
// bound of 29 leaves room for one without a tick.
TEST_F(HostTest, EachFrameTicksOnceWithTheClockAtItsTime) {
  start();
  host->until(0.5);
  auto frames = probes("frame");
  ASSERT_GE(frames.size(), 29u);
  EXPECT_DOUBLE_EQ(frames.back()["t"].get<double>(), 0.5);
  for (size_t i = 1; i < frames.size(); ++i) {
    EXPECT_LT(frames[i - 1]["t"].get<double>(), frames[i]["t"].get<double>());
  }
}

// A tap is delivered at once, at the current time of 0.5 s, before the clock moves on to frame 31
// at 0.517 s. The order of the probes therefore gives the order of input and actions.
TEST_F(HostTest, InputComesBeforeTheNextFramesActions) {
  start();
  host->until(0.5);
  host->clearEvents();
  host->tap({100, 100});
  host->advanceFrames(1);
  std::vector<std::string> order;
  for (const auto& e : eventsOf("probe")) {
    order.push_back(e["what"].get<std::string>() + "@" + e["t"].dump());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"began@0.5", "ended@0.5", "frame@0.517"}));
}

// The frames missed while stopped are not made up for: after 2 s in the background a single frame
// runs, at 2.5 + 1/60 = 2.517 s.
TEST_F(HostTest, StoppedLoopAdvancesTheClockButRunsNoFrame) {
  start();
  host->until(0.5);
  host->background();
  host->clearEvents();
  host->advance(2);
  EXPECT_DOUBLE_EQ(host->now(), 2.5);
  EXPECT_TRUE(probes("frame").empty());
  host->foreground();
  host->advanceFrames(1);
  auto frames = probes("frame");
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_DOUBLE_EQ(frames[0]["t"].get<double>(), 2.517);
}

// Half of the 1 s delay passes before the stop at 0.5 s. The loop returns at 2.5 s and the other
// half ends at 3 s, so the time in the background does not count.
TEST_F(HostTest, ActionsKeepTheirRemainingTimeWhileTheLoopIsStopped) {
  start([] {
    auto scene = engine::Scene::create();
    scene->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([] { probe("done"); })}));
    return scene;
  });
  host->until(0.5);
  host->background();
  host->advance(2);
  host->foreground();
  host->advance(2);
  auto done = probes("done");
  ASSERT_EQ(done.size(), 1u);
  EXPECT_NEAR(done[0]["t"].get<double>(), 3.0, 0.02);
}

// The advance asks for 5 s, but the application ends itself after 0.5 s. The clock must stay
// there, and the exit is traced once.
TEST_F(HostTest, EndedApplicationStopsTheClock) {
  start([] {
    auto scene = engine::Scene::create();
    scene->runAction(
        engine::Sequence::create({engine::DelayTime::create(0.5),
                                  engine::CallFunc::create([] { Director::instance().end(); })}));
    return scene;
  });
  host->advance(5);
  EXPECT_TRUE(host->ended());
  EXPECT_NEAR(host->now(), 0.5, 0.02);
  EXPECT_EQ(eventsOf("exit").size(), 1u);
}

}  // namespace
}  // namespace simtest
