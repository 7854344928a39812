// The start of SDL without a sound device.
#include "sdl_start.h"

int StartSdl(Uint32 flags) {
  const int result = SDL_Init(flags);
  if (result == 0 || !(flags & SDL_INIT_AUDIO)) return result;
  return SDL_Init(flags & ~SDL_INIT_AUDIO);
}
