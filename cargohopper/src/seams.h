// The game's own seams: the random generator's draws, the mixer, the display and the
// whole-system sync. Each default, set in seams.cpp, is the library call the seam stands for;
// tests swap them. The clock, the random seed and the system menu are handheld's system seam.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

extern int (*Random)();
extern int (*PlayChannel)(int channel, Mix_Chunk* chunk, int loops);
extern int (*HaltChannel)(int channel);
extern int (*MixerVolume)(int channel, int volume);
extern int (*FlipScreen)(SDL_Surface* screen);  // shows the finished frame
extern int (*LockSurface)(SDL_Surface* surface);
extern SDL_Surface* (*CreateSurface)(Uint32 flags, int width, int height, int depth, Uint32 rMask,
                                     Uint32 gMask, Uint32 bMask, Uint32 aMask);
// sync() in the handheld build, whose card may be pulled at any moment; null in a desktop
// build, where it would flush every disk of the machine.
extern void (*SyncAll)();
