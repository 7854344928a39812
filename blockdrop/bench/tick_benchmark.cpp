// One game tick (the rules for both players and the full redraw), with only the two falling
// pieces and with both wells nearly full, under SDL's dummy video driver so that the display
// update costs nothing. Count its instructions with callgrind (--toggle-collect=DrawSet*).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "blockdrop.h"
#include "handheld.h"
#include "nearly_full_wells.h"

namespace {

void Tick(benchmark::State& state, bool nearlyFull) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  systemSeam.exec = [](const char*, const char*) {};
  if (!Init()) {
    state.SkipWithError("start-up failed");
    return;
  }
  Start();
  if (nearlyFull) FillWellsNearlyFull();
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
  for (SDL_Surface** picture : {&image, &back}) {
    SDL_FreeSurface(*picture);
    *picture = nullptr;
  }
  SDL_Quit();
}

void BM_TickFewPieces(benchmark::State& state) { Tick(state, false); }
void BM_TickNearlyFullWells(benchmark::State& state) { Tick(state, true); }
BENCHMARK(BM_TickFewPieces)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickNearlyFullWells)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
