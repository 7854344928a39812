// The shared frame pacer against a fake clock: the fixed schedule with catch-up, the clock
// going back, a schedule far behind, and the tick counter wrapping.
#include "frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "handheld.h"

namespace {

Uint32 fakeNow = 0;
std::vector<Uint32> sleeps;
Uint32 FakeTicks() { return fakeNow; }
void RecordSleep(Uint32 ms) { sleeps.push_back(ms); }
// A sleep that lets the fake time pass, as a real one does.
void PassingSleep(Uint32 ms) {
  sleeps.push_back(ms);
  fakeNow += ms;
}

constexpr Uint32 Period = 40;

class FramePacerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fakeNow = 0;
    sleeps.clear();
  }
};

}  // namespace

TEST_F(FramePacerTest, FirstFrameIsDueOnePeriodFromNow) {
  fakeNow = 5000;
  const FramePacer pacer = StartFramePacer(Period, {FakeTicks, RecordSleep});
  EXPECT_EQ(pacer.periodMs, Period);
  EXPECT_EQ(pacer.nextFrameTicks, 5040u);
}

// Each row: when the frame's work ends, how long the pacer sleeps, and when the following
// frame is due afterwards. Rows run in order on one schedule that starts due at `firstDue`.
struct PacedFrame {
  Uint32 workEndsAt;
  Uint32 sleep;
  Uint32 nextDue;
};
struct ScheduleCase {
  const char* name;
  Uint32 firstDue;
  std::vector<PacedFrame> frames;
};

TEST_F(FramePacerTest, FollowsTheScheduleThroughEveryKindOfFrame) {
  const ScheduleCase cases[] = {
      {"on time, late, catching up",
       40,
       {
           {10, 30, 80},    // early: sleeps to the deadline
           {150, 0, 120},   // late by 70: no sleep, and the schedule moves by one period only
           {155, 0, 160},   // still behind
           {158, 2, 200},   // met again
           {200, 0, 240},   // exactly due
           {205, 35, 280},  //
       }},
      {"a 100 ms frame is followed by two frames that do not wait",
       40,
       {{10, 30, 80}, {140, 0, 120}, {150, 0, 160}, {160, 0, 200}, {170, 30, 240}}},
      {"the clock goes back 25 ms: the wait is cut to one period",
       1040,
       {{980, 40, 1060}, {1025, 35, 1100}}},
      {"the clock goes back a long way: one period at most, then a schedule from there",
       100040,
       {{10, 40, 90}, {60, 30, 130}, {100, 30, 170}}},
      {"exactly one second behind: caught up frame by frame",
       1040,
       {{2040, 0, 1080}, {2041, 0, 1120}}},
      {"more than one second behind: the schedule starts afresh from now",
       1040,
       {{2041, 0, 2081}, {2051, 30, 2121}}},
      {"the clock jumps far ahead: no run of missed frames",
       1040,
       {{3601040, 0, 3601080}, {3601050, 30, 3601120}}},
      {"the tick counter wraps",
       0xFFFFFFF0u,
       {{0xFFFFFFE0u, 16, 0x00000018u}, {0x00000008u, 16, 0x00000040u}}},
  };
  for (const ScheduleCase& c : cases) {
    SCOPED_TRACE(c.name);
    FramePacer pacer = {Period, c.firstDue};
    for (const PacedFrame& f : c.frames) {
      fakeNow = f.workEndsAt;
      sleeps.clear();
      WaitForNextFrame(&pacer, {FakeTicks, RecordSleep});
      EXPECT_EQ(sleeps, std::vector<Uint32>{f.sleep}) << "frame ending at " << f.workEndsAt;
      EXPECT_EQ(pacer.nextFrameTicks, f.nextDue) << "frame ending at " << f.workEndsAt;
    }
  }
}

TEST_F(FramePacerTest, NoWaitIsLongerThanOnePeriodWhereverTheClockGoes) {
  // The clock jumps to these times between frames; each frame's work costs 3 ms.
  const Uint32 jumps[] = {1000, 0, 500000, 499990, 20, 0xFFFFFF00u, 7, 7, 6, 1};
  FramePacer pacer = StartFramePacer(Period, {FakeTicks, PassingSleep});
  for (Uint32 jump : jumps) {
    fakeNow = jump + 3;
    WaitForNextFrame(&pacer, {FakeTicks, PassingSleep});
    ASSERT_LE(sleeps.back(), Period) << "after the clock jumped to " << jump;
  }
}

TEST_F(FramePacerTest, KeepsTwentyFiveFramesASecondOnAverage) {
  // Frames cost 10 ms, with a 100 ms frame every fifth: the schedule still holds.
  FramePacer pacer = StartFramePacer(Period, {FakeTicks, PassingSleep});
  for (int frame = 1; frame <= 253; ++frame) {
    fakeNow += frame % 5 == 0 ? 100 : 10;
    WaitForNextFrame(&pacer, {FakeTicks, PassingSleep});
  }
  EXPECT_EQ(fakeNow, 253 * Period);
}
