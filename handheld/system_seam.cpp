// The system seam and the calls games make through it; during a recording or replay each
// passes through the session.
#include "system_seam.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "session.h"

namespace {

void SeedDefault(unsigned seed) { srand(seed); }
time_t NowDefault() { return time(nullptr); }

}  // namespace

constexpr SystemSeam DefaultSystemSeam = {SDL_GetTicks, SDL_Delay,        SeedDefault,
                                          NowDefault,   SDL_NumJoysticks, ExecInFolder};
SystemSeam systemSeam = DefaultSystemSeam;

Uint32 GetTicks() { return SessionActive() ? SessionTicks() : systemSeam.ticks(); }

void Delay(Uint32 ms) {
  if (SessionActive()) {
    SessionDelay(ms);
  } else {
    systemSeam.delay(ms);
  }
}

void SeedRandom(unsigned seed) {
  if (SessionActive()) {
    SessionSeedRandom(seed);
  } else {
    systemSeam.seedRandom(seed);
  }
}

time_t TimeNow() { return SessionActive() ? SessionTime() : systemSeam.now(); }

int CountPads() { return systemSeam.countPads(); }

void ExecInFolder(const char* dir, const char* program) {
  fflush(nullptr);
  if (chdir(dir) != 0) {
    // The exec below is tried anyway; its failure is what the caller hears about.
  }
  execl(program, program, static_cast<char*>(nullptr));
}
