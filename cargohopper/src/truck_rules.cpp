// The crash test, the landing band and the stargate window.
#include "truck_rules.h"

#include "surfaces.h"

// A point outside the surface and a failed lock both give 0, which differs from FreeSpacePixel, so
// TerrainHitAt counts them as solid.
Uint32 ReadPixel(SDL_Surface* s, int x, int y) {
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  const bool locked = SDL_MUSTLOCK(s);
  if (locked && SDL_LockSurface(s) != 0) return 0;
  Uint32 value = 0;
  if (s->format->BytesPerPixel == 3) {  // byte 0 lowest, whatever the machine's byte order
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 3;
    value = p[0] + 256u * p[1] + 65536u * p[2];
  } else {
    value = PixelValue(s, x, y);
  }
  if (locked) SDL_UnlockSurface(s);
  return value;
}

// Only two points are tested, near the top left and just past the right edge. A truck at (10.7,
// 20) reads terrain (20, 45) and (44, 60), because the fraction is cut off before scaling.
int TerrainHitAt(SDL_Surface* terrain, float x, float y) {
  if (x < 0 || y < 0 || x > TruckMaxX || y > TruckMaxY) return 1;
  const int tx = TerrainScale * static_cast<int>(x), ty = TerrainScale * static_cast<int>(y);
  const Uint32 p1 = ReadPixel(terrain, tx, ty + 5);
  if (p1 != FreeSpacePixel) return 1;
  const Uint32 p2 = ReadPixel(terrain, tx + 24, ty + 20);
  return p2 != p1 ? 1 : 0;
}

bool OnLandingBand(int left, int top, int width, float x, float y) {
  const int bx = TerrainScale * static_cast<int>(x);
  // Both ends are exclusive: with top 100, y 38 gives 100 and misses, 38.5 gives 101 and lands,
  // 39.5 gives 103 and misses.
  const float by = TerrainScale * y + TruckFootLine;  // exact: the same float as y + y + 24
  return left < bx && bx < left + width && top < by && by < top + LandingBandDepth;
}

bool SlowEnoughToLand(float vx, float vy) {
  return vy > 0 && vx < LandingMaxDrift && static_cast<double>(vy) < LandingMaxFall;
}

// As x grows to 30 the gate slides towards 0, so each axis passes between 23 and 32, both
// exclusive: x 24 gives gx 6 and 22 < 24 < 38.
bool InStargateWindow(float x, float y) {
  const int gateX = StargateX - static_cast<int>(x), gateY = StargateY - static_cast<int>(y);
  const float gx = static_cast<float>(gateX < 0 ? 0 : gateX),
              gy = static_cast<float>(gateY < 0 ? 0 : gateY);
  return gx + StargateWindowFrom < x && x < gx + StargateWindowTo && gy + StargateWindowFrom < y &&
         y < gy + StargateWindowTo;
}
