// The backend's bookkeeping that needs no SDL: tile turns, frame deadlines, the application's
// foreground state and the mixer's channel table.
#include <gtest/gtest.h>

#include "engine/sdl/app_activity.h"
#include "engine/sdl/audio/channel_table.h"
#include "engine/sdl/frame_pacer.h"
#include "engine/sdl/render/tile_sweep.h"

namespace engine::sdl {
namespace {

TEST(TileSweep, EveryTileIsWholeAtTheStartAndGoneAtTheEnd) {
  for (auto kind : {TransitionKind::TilesBottomLeftToTopRight,
                    TransitionKind::TilesTopRightToBottomLeft, TransitionKind::TilesUp}) {
    for (float x : {0.0f, 0.5f, 1.0f}) {
      for (float y : {0.0f, 0.5f, 1.0f}) {
        EXPECT_EQ(tileProgress(kind, x, y, 0), 0);
        EXPECT_EQ(tileProgress(kind, x, y, 1), 1);
      }
    }
  }
}

TEST(TileSweep, TilesGoInTheOrderOfTheirSweep) {
  struct Case {
    TransitionKind kind;
    float firstX, firstY, lastX, lastY;
  };
  const Case cases[] = {
      {TransitionKind::TilesBottomLeftToTopRight, 0.05f, 0.05f, 0.95f, 0.95f},
      {TransitionKind::TilesTopRightToBottomLeft, 0.95f, 0.95f, 0.05f, 0.05f},
      {TransitionKind::TilesUp, 0.5f, 0.05f, 0.5f, 0.95f},
  };
  for (const auto& c : cases) {
    for (float t : {0.2f, 0.5f, 0.8f}) {
      EXPECT_GT(tileProgress(c.kind, c.firstX, c.firstY, t),
                tileProgress(c.kind, c.lastX, c.lastY, t))
          << transitionName(c.kind) << " at " << t;
    }
  }
  // Bottom to top: tiles of one row go together.
  EXPECT_EQ(tileProgress(TransitionKind::TilesUp, 0.1f, 0.3f, 0.5f),
            tileProgress(TransitionKind::TilesUp, 0.9f, 0.3f, 0.5f));
}

TEST(FramePacer, StepsAsManyIntervalsAsTheWallClockPassedUpToTheCap) {
  // One interval is 1 time unit; at most 3 steps at once.
  struct Turn {
    double now;
    int take;  // steps the loop runs of those due
    int steps, dropped;
    double untilNext;  // after taking them
  };
  const Turn turns[] = {
      {0.0, 1, 1, 0, 1.0},   // the first step is due at once
      {0.4, 0, 0, 0, 0.6},   // early: nothing due, wait for the rest of the interval
      {1.2, 1, 1, 0, 0.8},   // on time
      {4.1, 3, 3, 0, 0.9},   // a slow frame: the steps it missed are run together
      {10.0, 3, 3, 3, 1.0},  // a stall of 6 intervals: 3 run, 3 let go, no fast-forward
      {10.5, 0, 0, 0, 0.5},  // back to the beat
      {13.0, 1, 3, 0, 0.0},  // a caller that stops short (a script's frame) ...
      {13.0, 2, 2, 0, 1.0},  // ... finds the rest still due
  };
  FramePacer pacer(1.0, 3);
  pacer.restart(0);
  for (const Turn& t : turns) {
    const FramePacer::Due due = pacer.due(t.now);
    EXPECT_EQ(due.steps, t.steps) << "at " << t.now;
    EXPECT_EQ(due.dropped, t.dropped) << "at " << t.now;
    pacer.took(t.take);
    EXPECT_DOUBLE_EQ(pacer.untilNext(t.now), t.untilNext) << "at " << t.now;
  }
}

TEST(AppActivity, EachWayOnceWhateverTheOrderOfWindowEvents) {
  using S = AppActivity::Signal;
  using C = AppActivity::Change;
  struct Step {
    S signal;
    C change;
  };
  const Step minimiseAndBack[] = {{S::FocusLost, C::ToBackground},
                                  {S::Minimized, C::None},
                                  {S::Restored, C::ToForeground},
                                  {S::FocusGained, C::None}};
  const Step focusOnly[] = {{S::FocusLost, C::ToBackground},
                            {S::FocusLost, C::None},
                            {S::FocusGained, C::ToForeground},
                            {S::FocusGained, C::None}};
  const Step hiddenWhileUnfocused[] = {{S::Hidden, C::ToBackground},
                                       {S::FocusLost, C::None},
                                       {S::FocusGained, C::None},
                                       {S::Shown, C::ToForeground}};
  auto run = [](const char* name, const auto& steps) {
    AppActivity activity;
    for (const auto& s : steps) EXPECT_EQ(activity.apply(s.signal), s.change) << name;
  };
  run("minimise and back", minimiseAndBack);
  run("focus only", focusOnly);
  run("hidden while unfocused", hiddenWhileUnfocused);
}

TEST(ChannelTable, ReportsOnlySoundsThatEndedByThemselves) {
  ChannelTable table;
  const int a = table.start(3, "a.ogg").id;
  const int b = table.start(4, "b.ogg").id;
  EXPECT_NE(a, b);
  EXPECT_EQ(table.channelDone(3, false), a);
  EXPECT_FALSE(table.knows(a));
  // Stopped on purpose: its notice comes, but it is no end.
  EXPECT_EQ(table.remove(b), 4);
  EXPECT_EQ(table.channelDone(4, false), std::nullopt);
  EXPECT_EQ(table.remove(b), -1);
}

TEST(ChannelTable, ANoticeOvertakenByANewSoundOnTheChannelIsNotLost) {
  ChannelTable table;
  const int first = table.start(2, "a.ogg").id;
  // The first ended and the channel was handed out again before its notice came.
  const auto second = table.start(2, "b.ogg");
  ASSERT_TRUE(second.endedBefore);
  EXPECT_EQ(*second.endedBefore, first);
  // The late notice belongs to the first; the second still plays.
  EXPECT_EQ(table.channelDone(2, true), std::nullopt);
  EXPECT_TRUE(table.knows(second.id));
  EXPECT_TRUE(table.pathInUse("b.ogg"));
  EXPECT_FALSE(table.pathInUse("a.ogg"));
}

}  // namespace
}  // namespace engine::sdl
