// Counts blockdrop's ticks one at a time for scripts/frame-costs (run under callgrind): the
// start-up, then ticks with few pieces and with both wells nearly full. Each tick is the
// game's own tick function, called on the main thread so that callgrind's main-thread count
// holds it whole.
#include <cstdio>
#include <cstdlib>

#include "blockdrop.h"
#include "frame_cost.h"
#include "handheld.h"
#include "nearly_full_wells.h"

using framecost::Count;
using framecost::Kind;

namespace {

constexpr int CountedTicks = 20;  // of each kind

Uint32 FixedClock() { return 7; }  // the same pieces every run
void StayHere(const char*, const char*) {}

void Ticks(const char* label, int count) {
  for (int i = 0; i < count; ++i) Count(Kind::Tick, label, [] { DrawSet(_timer); });
}

// Both wells nearly full, the falling pieces back at the top.
void FillWells() {
  FillWellsNearlyFull();
  for (int p = 0; p < 2; ++p) {
    mx[p] = ox[p] = 4;
    my[p] = oy[p] = 0;
  }
}

}  // namespace

int main() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  systemSeam.ticks = FixedClock;
  systemSeam.exec = StayHere;
  if (!Init()) {
    fprintf(stderr, "frame costs: blockdrop did not start: %s\n", SDL_GetError());
    return 1;
  }
  SDL_ShowCursor(0);
  InitStick(0);
  Start();
  framecost::CountStartUp("start-up, exec to the first tick");
  Count(Kind::First, "first tick", [] { DrawSet(_timer); });

  Ticks("tick, few pieces falling", CountedTicks);
  moveY = 1;  // both players drop: pieces land and new ones come
  moveY2 = 1;
  Ticks("tick, few pieces dropping", CountedTicks);
  moveY = 0;
  moveY2 = 0;
  FillWells();
  Ticks("tick, nearly full wells", CountedTicks);
  moveY = 1;
  moveY2 = 1;
  Ticks("tick, nearly full wells, dropping", CountedTicks);
  SDL_Quit();
  return 0;
}
