// The 40 ms frame loop: events into the pad-state array, volume, the L+R exit, pacing, and
// the top screen's handler followed by a flip.
#pragma once

#include <SDL/SDL.h>

constexpr int FramePeriodMs = 40;
constexpr int PadStateSize = 20;

extern Uint8 padState[PadStateSize];  // 1 while the button (or its key) is held
extern Uint8* currentPad;             // published to the screens every frame
extern Uint8 quitFlag;                // set by SDL_QUIT
extern SDL_Surface* gameScreen;       // the video surface the handlers draw into

// Runs frames until the stack is empty or quitFlag is set.
void RunFrameLoop();
