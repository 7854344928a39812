// The seams and their defaults: the library calls themselves, named once here.
#include "seams.h"

#include <unistd.h>

#include <cstdlib>

#include "handheld.h"

namespace {

// Mix_PlayChannel is a macro in SDL_mixer, so it has no address to store; this function gives the
// seam something to point to.
int PlayChannelDefault(int channel, Mix_Chunk* chunk, int loops) {
  return Mix_PlayChannel(channel, chunk, loops);
}
int RandomDefault() { return rand(); }
void SyncAllDefault() { sync(); }

// Holds one pointer per seam, with the same signatures as the public pointers below.
struct SeamSet {
  int (*random)();
  int (*playChannel)(int, Mix_Chunk*, int);
  int (*haltChannel)(int);
  int (*mixerVolume)(int, int);
  int (*flipScreen)(SDL_Surface*);
  int (*lockSurface)(SDL_Surface*);
  SDL_Surface* (*createSurface)(Uint32, int, int, int, Uint32, Uint32, Uint32, Uint32);
  void (*syncAll)();
};

// The values are matched to the members by position, so a new seam must take the same place in
// both lists.
constexpr SeamSet Defaults = {RandomDefault,        PlayChannelDefault,
                              Mix_HaltChannel,      Mix_Volume,
                              PresentScreen,        SDL_LockSurface,
                              SDL_CreateRGBSurface, HandheldBuild ? SyncAllDefault : nullptr};

}  // namespace

// Defaults is a compile-time constant, so these pointers are set before any code runs, start-up
// initialisers in other files included.
int (*Random)() = Defaults.random;
int (*PlayChannel)(int, Mix_Chunk*, int) = Defaults.playChannel;
int (*HaltChannel)(int) = Defaults.haltChannel;
int (*MixerVolume)(int, int) = Defaults.mixerVolume;
int (*FlipScreen)(SDL_Surface*) = Defaults.flipScreen;
int (*LockSurface)(SDL_Surface*) = Defaults.lockSurface;
SDL_Surface* (*CreateSurface)(Uint32, int, int, int, Uint32, Uint32, Uint32,
                              Uint32) = Defaults.createSurface;
// Null unless HandheldBuild is set, so a caller tests it before the call, as WriteScoreBytes does.
void (*SyncAll)() = Defaults.syncAll;
