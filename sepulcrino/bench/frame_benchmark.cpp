// The cost of one whole frame: the title, Play with all 100 tombs drawn, and Help with its
// nine lines rendered anew. Runs headless (dummy drivers) from the build folder that holds
// data/. Two modes:
//   sepulcrino_benchmark               times the frames (Google Benchmark)
//   sepulcrino_benchmark --one-frame-each
//                                      under callgrind: counts exactly one frame of each
//                                      screen; count_frame_instructions.sh runs and reads it
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define HAVE_CALLGRIND 1
#endif

#include "game_state.h"
#include "main_loop.h"
#include "startup.h"
#include "tomb_field.h"

namespace {

void stayHere() {}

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

// Callgrind collects only inside one frame (run it with --collect-atstart=no) and writes
// that frame's counts as a dump named after the case. A few frames first, so that what SDL
// sets up on a first blit or render is not counted.
int countOneFrameEach() {
#ifdef HAVE_CALLGRIND
  for (const FrameCase& c : frameCases) {
    c.arrange();
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
      gameState = c.shown;
      runFrame();
    }
    gameState = c.shown;
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    runFrame();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(c.name);
  }
  return 0;
#else
  fprintf(stderr, "built without valgrind/callgrind.h (Debian's valgrind): cannot count\n");
  return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  returnToSystemMenu = stayHere;
  if (startSepulcrino() != StartResult::Ready) return 1;
  if (argc == 2 && strcmp(argv[1], "--one-frame-each") == 0) return countOneFrameEach();
  for (const FrameCase& c : frameCases) {
    benchmark::RegisterBenchmark(c.name, timeFrames, c)->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
