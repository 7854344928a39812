// Fixed-period frame pacing with catch-up, and its two mends for clocks that jump.
#include "frame_pacer.h"

FramePacer StartFramePacer(Uint32 periodMs, PacerClock clock) {
  return FramePacer{periodMs, clock.ticks() + periodMs};
}

void WaitForNextFrame(FramePacer* pacer, PacerClock clock) {
  const Uint32 now = clock.ticks();
  // Signed difference, so the comparison survives the tick counter wrapping.
  const Sint32 ahead = static_cast<Sint32>(pacer->nextFrameTicks - now);
  if (ahead > static_cast<Sint32>(pacer->periodMs)) {
    // Only a clock that went back puts the schedule more than a period ahead.
    pacer->nextFrameTicks = now + pacer->periodMs;
  } else if (ahead < -static_cast<Sint32>(PacerGiveUpMs)) {
    // Stopped or suspended: running every missed frame back to back would fast-forward.
    pacer->nextFrameTicks = now;
  }
  const Sint32 wait = static_cast<Sint32>(pacer->nextFrameTicks - now);
  clock.sleep(wait > 0 ? static_cast<Uint32>(wait) : 0);
  pacer->nextFrameTicks += pacer->periodMs;
}
