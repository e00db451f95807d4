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

TEST(FramePacer, WaitsForTheRestOfTheIntervalAndNeverCatchesUp) {
  const double interval = 0.01;
  struct Step {
    double frameEnd;  // when the frame's work is done
    double wait;      // expected wait after it
  };
  // Frames start at 0, then at every deadline, or at once after a late one.
  const Step steps[] = {
      {0.004, 0.006},  // quick frame: wait to 0.010
      {0.012, 0.008},  // started at 0.010: wait to 0.020
      {0.045, 0.0},    // late by 0.015: no wait, and no burst to make up for it
      {0.050, 0.005},  // the next deadline is one interval after the late frame, 0.055
      {0.056, 0.009},  // 0.065
  };
  FramePacer pacer;
  pacer.restart(0, interval);
  for (const auto& s : steps) EXPECT_NEAR(pacer.waitAfterFrame(s.frameEnd, interval), s.wait, 1e-9);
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
