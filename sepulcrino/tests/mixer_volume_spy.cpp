// A Mix_Volume of the test program's own, which counts every call and hands it on to
// SDL_mixer's. The dynamic linker binds the game's calls to the program's definition first,
// so a test sees whether the game touched the mixer's volume without a seam in the game.
#include "mixer_volume_spy.h"

#include <SDL/SDL_mixer.h>
#include <dlfcn.h>

int mixVolumeCalls = 0;

extern "C" int Mix_Volume(int channel, int volume) {
  using MixVolume = int (*)(int, int);
  static const auto mixerVolume = reinterpret_cast<MixVolume>(dlsym(RTLD_NEXT, "Mix_Volume"));
  ++mixVolumeCalls;
  return mixerVolume(channel, volume);
}
