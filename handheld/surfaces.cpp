// Blitting at a point, freeing for good and reading a raw pixel: the surface helpers every
// game and test uses.
#include "surfaces.h"

#include <cstring>

void BlitAt(SDL_Surface* picture, SDL_Surface* target, int x, int y) {
  if (!picture) return;
  SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_BlitSurface(picture, nullptr, target, &at);
}

void ReleaseSurface(SDL_Surface** surface) {
  SDL_FreeSurface(*surface);
  *surface = nullptr;
}

namespace {

// memcpy: a row need not be aligned for a 16- or 32-bit load, which ARM requires.
template <typename Word>
Uint32 Load(const Uint8* p) {
  Word value;
  memcpy(&value, p, sizeof value);
  return value;
}

}  // namespace

Uint32 PixelValue(const SDL_Surface* surface, int x, int y) {
  const int bytes = surface->format->BytesPerPixel;
  const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bytes;
  switch (bytes) {
    case 1: return *p;
    case 2: return Load<Uint16>(p);
    case 3:
      return SDL_BYTEORDER == SDL_LIL_ENDIAN ? p[0] | p[1] << 8 | p[2] << 16
                                             : p[2] | p[1] << 8 | p[0] << 16;
    case 4: return Load<Uint32>(p);
    default: return 0;
  }
}
