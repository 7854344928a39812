// Default seams: the library calls themselves.
#include "seams.h"

#include <unistd.h>

#include <cstdlib>

#include "handheld.h"

namespace {
int PlayChannelDefault(int channel, Mix_Chunk* chunk, int loops) {
  return Mix_PlayChannel(channel, chunk, loops);
}
void SeedRandomDefault(unsigned seed) { srand(seed); }
int RandomDefault() { return rand(); }
void SyncAllDefault() { sync(); }
void (*const SyncAllForThisBuild)() = HandheldBuild ? SyncAllDefault : nullptr;
}  // namespace

Uint32 (*GetTicks)() = SDL_GetTicks;
void (*Delay)(Uint32) = SDL_Delay;
int (*Random)() = RandomDefault;
void (*SeedRandom)(unsigned) = SeedRandomDefault;
int (*PlayChannel)(int, Mix_Chunk*, int) = PlayChannelDefault;
int (*HaltChannel)(int) = Mix_HaltChannel;
int (*MixerVolume)(int, int) = Mix_Volume;
int (*FlipScreen)(SDL_Surface*) = PresentScreen;
void (*ReturnToMenu)() = ReturnToSystemMenu;
int (*LockSurface)(SDL_Surface*) = SDL_LockSurface;
SDL_Surface* (*CreateSurface)(Uint32, int, int, int, Uint32, Uint32, Uint32,
                              Uint32) = SDL_CreateRGBSurface;
void (*SyncAll)() = SyncAllForThisBuild;

void RestoreSeams() {
  GetTicks = SDL_GetTicks;
  Delay = SDL_Delay;
  Random = RandomDefault;
  SeedRandom = SeedRandomDefault;
  PlayChannel = PlayChannelDefault;
  HaltChannel = Mix_HaltChannel;
  MixerVolume = Mix_Volume;
  FlipScreen = PresentScreen;
  ReturnToMenu = ReturnToSystemMenu;
  LockSurface = SDL_LockSurface;
  CreateSurface = SDL_CreateRGBSurface;
  SyncAll = SyncAllForThisBuild;
}
