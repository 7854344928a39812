// Fixed-rate pacing with catch-up after late frames.
#include "frame_pacing.h"

FrameClock frameClock = {SDL_GetTicks, SDL_Delay};

void waitForNextFrame(Uint32* nextFrameTicks) {
  const Uint32 now = frameClock.ticks();
  // Signed difference, so the comparison survives the tick counter wrapping.
  const Sint32 ahead = static_cast<Sint32>(*nextFrameTicks - now);
  frameClock.sleep(ahead > 0 ? static_cast<Uint32>(ahead) : 0);
  *nextFrameTicks += FrameMilliseconds;
}
