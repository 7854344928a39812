// The few places where the game meets the clock, the random generator, the mixer, the
// display and the system menu. Each default, set in seams.cpp, is the library call the seam
// stands for; tests swap them.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

extern Uint32 (*GetTicks)();
extern void (*Delay)(Uint32 ms);
extern int (*Random)();
extern void (*SeedRandom)(unsigned seed);
extern int (*PlayChannel)(int channel, Mix_Chunk* chunk, int loops);
extern int (*HaltChannel)(int channel);
extern int (*MixerVolume)(int channel, int volume);
extern int (*FlipScreen)(SDL_Surface* screen);  // shows the finished frame
extern void (*ReturnToMenu)();                  // returns only when the exec failed
extern int (*LockSurface)(SDL_Surface* surface);
extern SDL_Surface* (*CreateSurface)(Uint32 flags, int width, int height, int depth, Uint32 rMask,
                                     Uint32 gMask, Uint32 bMask, Uint32 aMask);
// sync() in the handheld build, whose card may be pulled at any moment; null in a desktop
// build, where it would flush every disk of the machine.
extern void (*SyncAll)();

// Puts every seam back to its library call.
void RestoreSeams();
