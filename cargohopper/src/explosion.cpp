// The explosion: particles seeded around the truck's centre, stepped and plotted in fresh
// random colours every frame for 51 frames.
#include "explosion.h"

#include <cstring>

#include "handheld.h"
#include "seams.h"

// Animates one explosion at a time: the first StepExplosion call places the particles, and each
// call moves and plots them until one returns 1. explosionFrame carries the progress between
// calls, so the caller must keep calling until then for the next explosion to start afresh.
Particle particles[ParticleCount] = {};
int explosionFrame = 0;

namespace {

constexpr int LastExplosionFrame = 51;

// One call of the random generator as a value in [0, 1).
double Unit() { return Random() * (1.0 / 2147483648.0); }

// A colour channel 0..254.
Uint8 RandomChannel() { return static_cast<Uint8>(static_cast<int>(Unit() * 255)); }

}  // namespace

void StartExplosion(int x, int y) {
  SeedRandom(GetTicks());
  for (Particle& p : particles) {
    p.x = static_cast<float>(x + 12);
    p.y = static_cast<float>(y + 12);
    // Maps [0, 1) to [-1, 1): 0.25 gives -0.5, a move to the left.
    p.vx = static_cast<float>(2 * Unit() - 1);
    p.vy = static_cast<float>(2 * Unit() - 1);
    p.drift = static_cast<float>(Unit());
  }
}

int StepExplosion(SDL_Surface* screen, int x, int y) {
  if (explosionFrame == 0) StartExplosion(x, y);
  explosionFrame += 1;
  SeedRandom(GetTicks());
  for (Particle& p : particles) {
    // The drift is never negative, so the whole cloud also slides right and down: vx -0.5 with
    // drift 0.75 moves 0.25 right.
    p.x = (p.x + p.vx) + p.drift;
    p.y = (p.y + p.vy) + p.drift;
    const Uint8 red = RandomChannel();
    const Uint8 green = RandomChannel();
    const Uint8 blue = RandomChannel();
    PutPixel(screen, static_cast<int>(p.x), static_cast<int>(p.y),
             SDL_MapRGB(screen->format, red, green, blue));
  }
  if (explosionFrame >= LastExplosionFrame) {
    explosionFrame = 0;
    return 1;
  }
  return 0;
}

void PutPixel(SDL_Surface* s, int x, int y, Uint32 colour) {
  if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight || x >= s->w || y >= s->h) return;
  const bool locked = SDL_MUSTLOCK(s);
  if (locked && SDL_LockSurface(s) != 0) return;
  const int bpp = s->format->BytesPerPixel;
  // Rows are pitch bytes apart, which can exceed width times bpp: with pitch 640 and bpp 2, (10,
  // 2) lies at 1280 + 20 = 1300.
  Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * bpp;
  switch (bpp) {
    case 1: p[0] = static_cast<Uint8>(colour); break;
    case 2: {
      const Uint16 v = static_cast<Uint16>(colour);
      memcpy(p, &v, sizeof v);
      break;
    }
    // Lowest byte first: 0x112233 is stored as 33, 22, 11 in hexadecimal.
    case 3:
      p[0] = static_cast<Uint8>(colour);
      p[1] = static_cast<Uint8>(colour >> 8);
      p[2] = static_cast<Uint8>(colour >> 16);
      break;
    case 4: memcpy(p, &colour, sizeof colour); break;
    default: break;
  }
  if (locked) SDL_UnlockSurface(s);
}
