// The time of one whole frame: the title, Play with all 100 tombs drawn, and Help with its
// nine lines rendered anew. Runs headless (dummy drivers) from the build folder that holds
// data/. scripts/frame-costs counts every screen's instructions.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "frame_step.h"
#include "game_state.h"
#include "startup.h"
#include "tomb_field.h"

namespace {

void stayHere(const char*, const char*) {}

void arrangePlayWithHundredTombs() {
  newGame();
  playerMode = 2;  // nobody moves by itself
  for (int tomb = 0; tomb < TombCount; ++tomb) {
    field.tombs[tomb] = static_cast<TombState>(1 + tomb % 6);  // every state but Found
  }
}

void arrangeNothing() {}

struct FrameCase {
  const char* name;
  void (*arrange)();
  GameState shown;
};

const FrameCase frameCases[] = {
    {"TitleFrame", arrangeNothing, GameState::Title},
    {"PlayFrameWithHundredTombs", arrangePlayWithHundredTombs, GameState::Play},
    {"HelpFrame", arrangeNothing, GameState::Help},
};

void timeFrames(benchmark::State& state, const FrameCase& c) {
  c.arrange();
  gameState = c.shown;
  for (auto _ : state) {
    runFrame();
    gameState = c.shown;
  }
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  systemSeam.exec = stayHere;
  if (startSepulcrino() != StartResult::Ready) return 1;
  for (const FrameCase& c : frameCases) {
    benchmark::RegisterBenchmark(c.name, timeFrames, c)->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
