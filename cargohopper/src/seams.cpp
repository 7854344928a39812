// The seams and their defaults: the library calls themselves, named once here.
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

struct SeamSet {
  Uint32 (*getTicks)();
  void (*delay)(Uint32);
  int (*random)();
  void (*seedRandom)(unsigned);
  int (*playChannel)(int, Mix_Chunk*, int);
  int (*haltChannel)(int);
  int (*mixerVolume)(int, int);
  int (*flipScreen)(SDL_Surface*);
  void (*returnToMenu)();
  int (*lockSurface)(SDL_Surface*);
  SDL_Surface* (*createSurface)(Uint32, int, int, int, Uint32, Uint32, Uint32, Uint32);
  void (*syncAll)();
};

constexpr SeamSet Defaults = {SDL_GetTicks,         SDL_Delay,
                              RandomDefault,        SeedRandomDefault,
                              PlayChannelDefault,   Mix_HaltChannel,
                              Mix_Volume,           PresentScreen,
                              ReturnToSystemMenu,   SDL_LockSurface,
                              SDL_CreateRGBSurface, HandheldBuild ? SyncAllDefault : nullptr};

}  // namespace

Uint32 (*GetTicks)() = Defaults.getTicks;
void (*Delay)(Uint32) = Defaults.delay;
int (*Random)() = Defaults.random;
void (*SeedRandom)(unsigned) = Defaults.seedRandom;
int (*PlayChannel)(int, Mix_Chunk*, int) = Defaults.playChannel;
int (*HaltChannel)(int) = Defaults.haltChannel;
int (*MixerVolume)(int, int) = Defaults.mixerVolume;
int (*FlipScreen)(SDL_Surface*) = Defaults.flipScreen;
void (*ReturnToMenu)() = Defaults.returnToMenu;
int (*LockSurface)(SDL_Surface*) = Defaults.lockSurface;
SDL_Surface* (*CreateSurface)(Uint32, int, int, int, Uint32, Uint32, Uint32,
                              Uint32) = Defaults.createSurface;
void (*SyncAll)() = Defaults.syncAll;

void RestoreSeams() {
  GetTicks = Defaults.getTicks;
  Delay = Defaults.delay;
  Random = Defaults.random;
  SeedRandom = Defaults.seedRandom;
  PlayChannel = Defaults.playChannel;
  HaltChannel = Defaults.haltChannel;
  MixerVolume = Defaults.mixerVolume;
  FlipScreen = Defaults.flipScreen;
  ReturnToMenu = Defaults.returnToMenu;
  LockSurface = Defaults.lockSurface;
  CreateSurface = Defaults.createSurface;
  SyncAll = Defaults.syncAll;
}
