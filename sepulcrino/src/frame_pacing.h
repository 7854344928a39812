// The fixed frame rate and the clock behind it; tests replace the clock.
#pragma once

#include <SDL/SDL.h>

constexpr int FramesPerSecond = 25;
constexpr Uint32 FrameMilliseconds = 1000 / FramesPerSecond;

// Where the pacing reads the time and sleeps.
struct FrameClock {
  Uint32 (*ticks)();  // milliseconds since start
  void (*sleep)(Uint32 ms);
};
extern FrameClock frameClock;

// Sleeps until *nextFrameTicks, then moves it on by one frame. The schedule is fixed:
// after a late frame the following frames run without sleeping until it is met again.
void waitForNextFrame(Uint32* nextFrameTicks);
