// One game tick (the rules for both players and the full redraw) with both wells nearly
// full, under SDL's dummy video driver so that the display update costs nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "blockdrop.h"

namespace {

// Rows 3 to 15 of both wells full but for one hole each, so no row is ever removed.
void FillWells() {
  ClearWells();
  for (int p = 0; p < 2; ++p) {
    for (int r = 3; r <= 15; ++r) {
      for (int c = 0; c < 10; ++c) {
        if (c != (r * 3 + p) % 10)
          pan[216 * p + 12 * (r + 1) + c + 1] = static_cast<Uint8>(1 + (r + c) % 7);
      }
    }
  }
}

void BM_Tick(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  returnToSystemMenu = [] {};
  if (!Init()) {
    state.SkipWithError("start-up failed");
    return;
  }
  Start();
  FillWells();
  Uint8 wells[sizeof pan];
  memcpy(wells, pan, sizeof pan);
  Sint16 startMy[2] = {my[0], my[1]};
  for (auto _ : state) {
    // Back to the same state each time (a 432-byte copy), so every tick does the same work.
    memcpy(pan, wells, sizeof pan);
    my[0] = startMy[0], my[1] = startMy[1];
    mx[0] = mx[1] = 4;
    rotate[0] = rotate[1] = 0;
    DrawSet(50);
  }
  SDL_Quit();
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
