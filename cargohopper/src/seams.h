// The few places where the game meets the clock, the random generator, the mixer, the
// display and the system menu. Each default is exactly the library call; tests swap them.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

extern Uint32 (*GetTicks)();                                          // SDL_GetTicks
extern void (*Delay)(Uint32 ms);                                      // SDL_Delay
extern int (*Random)();                                               // rand
extern void (*SeedRandom)(unsigned seed);                             // srand
extern int (*PlayChannel)(int channel, Mix_Chunk* chunk, int loops);  // Mix_PlayChannel
extern int (*HaltChannel)(int channel);                               // Mix_HaltChannel
extern int (*MixerVolume)(int channel, int volume);                   // Mix_Volume
extern int (*FlipScreen)(SDL_Surface* screen);                        // PresentScreen
extern void (*ReturnToMenu)();  // ReturnToSystemMenu; returns only when the exec failed
extern int (*LockSurface)(SDL_Surface* surface);  // SDL_LockSurface
// SDL_CreateRGBSurface
extern SDL_Surface* (*CreateSurface)(Uint32 flags, int width, int height, int depth, Uint32 rMask,
                                     Uint32 gMask, Uint32 bMask, Uint32 aMask);
// sync() in the handheld build, whose card may be pulled at any moment; null in a desktop
// build, where it would flush every disk of the machine.
extern void (*SyncAll)();

// Puts every seam back to its library call.
void RestoreSeams();
