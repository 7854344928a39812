// Frame loop (filled in by the frame-loop work).
#include "frame_loop.h"

Uint8 padState[PadStateSize] = {};
Uint8* currentPad = padState;
Uint8 quitFlag = 0;
SDL_Surface* gameScreen = nullptr;

void RunFrameLoop() {}
