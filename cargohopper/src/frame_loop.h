// The 40 ms frame loop: events into the pad-state array, volume, the L+R exit, pacing, and
// the top screen's handler followed by a flip.
#pragma once

#include <SDL/SDL.h>

#include "frame_pacer.h"
#include "handheld.h"

constexpr int FramePeriodMs = 40;
constexpr int PadStateSize = 20;  // pad codes 0..18; higher joystick buttons are ignored

extern Uint8 padState[PadStateSize];  // 1 while the button (or its key) is held
extern Uint8* currentPad;             // published to the screens every frame
extern Uint8 quitFlag;                // set by SDL_QUIT
extern SDL_Surface* gameScreen;       // the video surface the handlers draw into
extern FramePacer framePacer;         // its nextFrameTicks: when the coming frame is due

// One volume step of the mixer's own volume (read with MixerVolume(-1, -1)), kept in 0..128.
void StepVolumeUp();
void StepVolumeDown();

// Clears padState and starts the schedule: the first frame is due now, the next one a period
// later.
void BeginFrameLoop();
// One frame without any wait: events, volume, L+R, the top screen and the flip. False when
// the loop ends: the stack is empty (then nothing was drawn) or quitFlag is set.
bool RunOneFrame();
// Runs frames until the stack is empty or quitFlag is set; each frame waits for its due time
// after its input and before its drawing.
void RunFrameLoop();
