// Fixed-period frame pacing with catch-up, shared by the paced games. The clock is passed
// in (the system seam's GetTicks and Delay in the games), so tests can fake it.
#pragma once

#include <SDL/SDL.h>

// Where the pacer reads the time and sleeps. The tick count is the wall clock on some
// systems: it may go back, or jump ahead when the clock is set or the machine resumes.
struct PacerClock {
  Uint32 (*ticks)();  // milliseconds
  void (*sleep)(Uint32 ms);
};

struct FramePacer {
  Uint32 periodMs;        // length of one frame
  Uint32 nextFrameTicks;  // tick count at which the coming frame is due
};

// A schedule this far behind is given up rather than caught up frame after frame.
constexpr Uint32 PacerGiveUpMs = 1000;

// A schedule whose first frame is due one period from now.
FramePacer StartFramePacer(Uint32 periodMs, PacerClock clock);

// Sleeps until the coming frame is due, then moves the schedule on by exactly one period.
// A late frame sleeps 0, so the following frames run without sleeping until the schedule is
// met again; no frame is skipped. Two mends: when the clock went back the sleep is cut to one
// period, and when the schedule is more than PacerGiveUpMs behind it starts afresh from now.
void WaitForNextFrame(FramePacer* pacer, PacerClock clock);
