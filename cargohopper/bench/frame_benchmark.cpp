// The cost of the heaviest frames of play, over the first shipped level: a flight frame with
// two thrusters firing, the cargo waiting and the status display, and the first frame of an
// explosion (it seeds the particles as well as plotting them). Runs headless from the build
// folder that holds data/. scripts/frame-costs counts every screen's instructions.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "explosion.h"
#include "flight.h"
#include "frame_loop.h"
#include "frame_screens.h"
#include "game_state.h"
#include "handheld.h"
#include "level.h"
#include "screen_stack.h"
#include "seams.h"
#include "startup.h"

namespace {

void StayHere(const char*, const char*) {}
// The mixer plays on its own thread: nothing of it belongs to a frame's cost.
int NoPlay(int, Mix_Chunk*, int) { return 1; }
int NoHalt(int) { return 0; }

void PutTruckAtTheStart() {
  truck->x = static_cast<float>(startX);
  truck->y = static_cast<float>(startY);
  truck->vx = truck->vy = 0;
}

void FlightFrame() {
  PutTruckAtTheStart();
  currentPad[UP] = currentPad[RIGHT] = 1;
  FlightScreen(gameScreen);
  FlipScreen(gameScreen);
}

void ExplosionFrame() {
  PutTruckAtTheStart();
  exploding = 1;
  explosionFrame = 0;
  FlightScreen(gameScreen);
  FlipScreen(gameScreen);
  exploding = 0;
  explosionFrame = 0;
}

// The pause over the frozen level: the other frame that draws the whole scenery.
void PauseFrame() {
  PutTruckAtTheStart();
  PauseScreen(gameScreen);
  FlipScreen(gameScreen);
}

void RunFrames(benchmark::State& state, void (*frame)()) {
  for (auto _ : state) frame();
}

void FlightFrameWithStatusDisplay(benchmark::State& state) { RunFrames(state, FlightFrame); }
void FirstExplosionFrame(benchmark::State& state) { RunFrames(state, ExplosionFrame); }
void PauseOverTheLevel(benchmark::State& state) { RunFrames(state, PauseFrame); }

BENCHMARK(FlightFrameWithStatusDisplay)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstExplosionFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(PauseOverTheLevel)->Unit(benchmark::kMicrosecond);

// Level 1 loaded and started: the flight screen is on top.
bool StartFlight() {
  systemSeam.exec = StayHere;
  if (StartCargohopper() != 0) return false;
  PlayChannel = NoPlay;
  HaltChannel = NoHalt;
  EmptyScreenStack();
  if (!LoadLevel(1)) return false;
  currentLevel = 1;
  PushScreen(LevelStartScreen);
  topScreen->handler(gameScreen);
  return topScreen->handler == FlightScreen;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!StartFlight()) {
    fprintf(stderr, "could not start a flight over level 1 (run from the build's cargohopper/)\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
