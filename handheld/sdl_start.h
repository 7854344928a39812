// SDL_Init as every game calls it, the same on each SDL 1.2 library.
#pragma once

#include <SDL/SDL.h>

// SDL_Init(flags). The classic SDL 1.2 starts without a sound device and lets the audio open
// fail; sdl12-compat refuses the whole start. So when the start with SDL_INIT_AUDIO fails,
// it is tried once more without: the game then meets the missing device where it opens the
// audio, on both. Returns what SDL_Init returned last (0 on success).
int StartSdl(Uint32 flags);
