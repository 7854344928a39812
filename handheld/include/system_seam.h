// Where the games meet the world outside the program: the clock, sleeping, the random seed,
// the calendar time, the pad count and the exec of the system menu. Games call the functions
// below; each goes through `systemSeam`, whose defaults are the library calls themselves.
// Tests install fakes in it; a recording notes what passes through and a replay plays it back.
#pragma once

#include <SDL/SDL.h>

#include <ctime>

struct SystemSeam {
  Uint32 (*ticks)();                                   // SDL_GetTicks: milliseconds
  void (*delay)(Uint32 ms);                            // SDL_Delay
  void (*seedRandom)(unsigned);                        // srand
  time_t (*now)();                                     // time(nullptr): seconds
  int (*countPads)();                                  // SDL_NumJoysticks
  void (*exec)(const char* dir, const char* program);  // ExecInFolder
};
extern SystemSeam systemSeam;
// The library calls, for a fake that passes some of them on.
extern const SystemSeam DefaultSystemSeam;

Uint32 GetTicks();
void Delay(Uint32 ms);
void SeedRandom(unsigned seed);
time_t TimeNow();
int CountPads();

// The exec behind ReturnToSystemMenu, for any folder and program: flushes every output stream
// (exec discards stdio buffers), changes to `dir` (a failure is ignored) and executes `program`
// with itself as its only argument and the environment inherited. Returns only when the exec
// failed.
void ExecInFolder(const char* dir, const char* program);
