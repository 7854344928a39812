// Plays 40 levels by script, through the game's own screens: countdown, level start, flight
// with the thrusters, a crash and its explosion, then the stargate into the next level (after
// the fourth, a new game from level 1, as the menu starts it). Prints the resident memory
// after 2 and after 40 levels; exits 1 when they differ by more than 1 MiB.
// Run from the build's cargohopper/ folder (it reads data/).
#include <SDL/SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "end_screens.h"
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

constexpr int LevelsPlayed = 40;
constexpr long AllowedGrowthKiB = 1024;

Uint32 clockTicks = 0;
Uint32 Clock() { return clockTicks; }
void StayHere(const char*, const char*) {}

long ResidentKiB() {
  FILE* status = fopen("/proc/self/status", "r");
  if (!status) return -1;
  char line[256];
  long kib = -1;
  while (fgets(line, sizeof line, status)) {
    if (strncmp(line, "VmRSS:", 6) == 0) kib = strtol(line + 6, nullptr, 10);
  }
  fclose(status);
  return kib;
}

// One frame of the top screen at the 40 ms rhythm.
void Frame() {
  clockTicks += FramePeriodMs;
  topScreen->handler(gameScreen);
  FlipScreen(gameScreen);
}

void Press(int button, int frames) {
  padState[button] = 1;
  for (int i = 0; i < frames; ++i) Frame();
  padState[button] = 0;
}

// From the countdown to the stargate of the level now loaded.
bool PlayLevel() {
  for (int i = 0; i < 200 && topScreen->handler != FlightScreen; ++i) Frame();
  if (topScreen->handler != FlightScreen) return false;
  Press(UP, 20);
  Press(RIGHT, 10);
  Press(A, 1);
  Frame();
  lives = 4;  // the script's crash must not end the game
  truck->x = -1;
  Frame();
  while (exploding) Frame();
  target = pickupPlatform = 0;  // the route flown: the stargate is open
  truck->x = truck->y = 25.5f;
  truck->vx = truck->vy = 0;
  Frame();
  return topScreen && topScreen->handler != FlightScreen;  // passed the gate
}

bool NewGame() {
  EmptyScreenStack();
  if (!LoadLevel(1)) return false;
  PushScreen(LevelStartScreen);
  PushScreen(CountdownSetupScreen);
  return true;
}

}  // namespace

int main() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  fprintf(stderr, "memory figures mean nothing under a sanitizer: skipped\n");
  return 77;
#endif
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  systemSeam.exec = StayHere;
  systemSeam.ticks = Clock;
  // The level loads print their progress lines: keep them out of the figures.
  if (!freopen("/dev/null", "w", stdout)) return 1;
  // The audio closes and SDL ends before the process does, as when the game leaves: with
  // sdl12-compat, SDL 2's audio thread may otherwise still call into a library being torn
  // down at exit.
  atexit([] {
    Mix_CloseAudio();
    SDL_Quit();
  });
  if (StartCargohopper() != 0 || !NewGame()) {
    fprintf(stderr, "could not start level 1 (run from the build's cargohopper/)\n");
    return 1;
  }
  long afterTwo = 0;
  for (int level = 1; level <= LevelsPlayed; ++level) {
    if (!PlayLevel()) {
      fprintf(stderr,
              "level %d (number %d) did not start its flight or did not pass its stargate\n", level,
              currentLevel);
      return 1;
    }
    if (topScreen->handler == WinnerScreen && !NewGame()) return 1;
    if (level == 2) afterTwo = ResidentKiB();
  }
  const long afterForty = ResidentKiB();
  fprintf(stderr, "resident memory: %ld KiB after 2 levels, %ld KiB after %d levels (%+ld KiB)\n",
          afterTwo, afterForty, LevelsPlayed, afterForty - afterTwo);
  return afterForty - afterTwo > AllowedGrowthKiB ? 1 : 0;
}
