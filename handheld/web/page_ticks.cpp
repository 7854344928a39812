// The page's tick loop and waits. The page has one thread, so the tick runs where the game
// waits: whenever the event intake (or a replay) waits for the game's next event and the tick
// is due, it runs there, between two events. The rule is the native one: one tick at a time,
// each beginning the returned number of milliseconds after the previous one ended.
#include <emscripten.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "backend.h"
#include "intake.h"
#include "tick_loop.h"

namespace {

struct TickLoop {
  Uint32 (*tick)(Uint32 wait) = nullptr;  // null while no loop runs
  void (*afterTick)() = nullptr;
  Uint32 wait = 0;       // what the last tick returned
  double due = 0;        // emscripten_get_now() at which the next tick begins
  bool running = false;  // a tick runs: what it waits for, no other tick can bring
};

TickLoop loop;

// How long a wait sleeps between two looks, as SDL_WaitEvent does between two looks at the
// queue.
constexpr Uint32 LookAgainMs = 10;

void RunTick() {
  loop.running = true;
  // A replay may hold the tick back until the events taken before it are handled: those are
  // handed over first, so here it never has to wait.
  if (!TickBegins()) {
    loop.running = false;
    loop.tick = nullptr;
    return;
  }
  loop.wait = loop.tick(loop.wait);
  TickEnds();
  loop.running = false;
  if (loop.afterTick) loop.afterTick();
  loop.due = emscripten_get_now() + PacedWait(loop.wait);
}

// Waits at most `ms`, yielding to the browser; when the tick falls due within that time it
// runs, and the wait ends after it, so that the caller looks again. The browser's timers wake
// whole milliseconds late or worse, so the sleep ends short of the tick and the last fraction
// of a millisecond is waited out here.
void WaitRunningTheTick(Uint32 ms) {
  if (loop.tick && !loop.running) {
    double left = loop.due - emscripten_get_now();
    if (left < 1) {
      while (left > 0) left = loop.due - emscripten_get_now();
      RunTick();
      return;
    }
    if (left < ms) ms = static_cast<Uint32>(std::floor(left));
  }
  emscripten_sleep(ms);
}

}  // namespace

void StartTickLoop(Uint32 (*tick)(Uint32 wait), Uint32 firstWait, void (*afterTick)()) {
  StartTicks();
  loop.tick = tick;
  loop.afterTick = afterTick;
  loop.wait = firstWait;
  loop.due = emscripten_get_now() + PacedWait(firstWait);
}

// No tick runs meanwhile: the page's one thread is here.
void StopTickLoop() {
  if (!loop.tick) return;
  StopTicks();
  loop.tick = nullptr;
}

// SDL_WaitEvent's loop, with the tick run in its sleeps.
int BackendWaitEvent(SDL_Event* event) {
  for (;;) {
    SDL_PumpEvents();
    const int taken = SDL_PeepEvents(event, 1, SDL_GETEVENT, SDL_ALLEVENTS);
    if (taken != 0) return taken > 0 ? 1 : 0;
    WaitRunningTheTick(LookAgainMs);
  }
}

void BackendWait(std::unique_lock<std::mutex>& lock, std::condition_variable&,
                 const std::function<bool()>& ready) {
  while (!ready()) {
    if (loop.running) {
      // Natively the other thread would bring it; here nothing ever could.
      fprintf(stderr, "a tick waits for the event loop, which waits for the tick\n");
      abort();
    }
    lock.unlock();
    WaitRunningTheTick(LookAgainMs);
    lock.lock();
  }
}
