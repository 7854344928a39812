// The cost of one whole frame: Play with all 100 tombs drawn, and Help with its nine lines
// rendered anew. Runs headless (dummy drivers) from the build folder that holds data/.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "game_state.h"
#include "main_loop.h"
#include "startup.h"
#include "tomb_field.h"

namespace {

void stayHere() {}

void runFrames(benchmark::State& state, GameState shown) {
  gameState = shown;
  for (auto _ : state) {
    runFrame();
    gameState = shown;
  }
}

void PlayFrameWithHundredTombs(benchmark::State& state) {
  newGame();
  playerMode = 2;  // nobody moves by itself
  for (int tomb = 0; tomb < TombCount; ++tomb) {
    field.tombs[tomb] = static_cast<TombState>(1 + tomb % 6);  // every state but Found
  }
  runFrames(state, GameState::Play);
}

void HelpFrame(benchmark::State& state) { runFrames(state, GameState::Help); }

BENCHMARK(PlayFrameWithHundredTombs)->Unit(benchmark::kMicrosecond);
BENCHMARK(HelpFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  returnToSystemMenu = stayHere;
  if (startSepulcrino() != StartResult::Ready) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
