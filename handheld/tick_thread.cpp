// The native back-ends' tick loop and waits: the tick on a thread of its own, and waits that
// sleep until another thread wakes them.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "backend.h"
#include "intake.h"
#include "tick_loop.h"

namespace {

std::thread tickThread;
std::mutex tickMutex;
std::condition_variable tickWake;
bool tickStopping = false;  // guarded by tickMutex

}  // namespace

void StartTickLoop(Uint32 (*tick)(Uint32 wait), Uint32 firstWait, void (*afterTick)()) {
  {
    std::lock_guard<std::mutex> lock(tickMutex);
    tickStopping = false;
  }
  StartTicks();
  tickThread = std::thread([tick, firstWait, afterTick] {
    Uint32 wait = firstWait;
    std::unique_lock<std::mutex> lock(tickMutex);
    while (!tickWake.wait_for(lock, std::chrono::milliseconds(PacedWait(wait)),
                              [] { return tickStopping; })) {
      lock.unlock();
      // A replay may hold the tick back until the events taken before it are handled.
      if (!TickBegins()) {
        lock.lock();
        break;
      }
      wait = tick(wait);
      TickEnds();
      if (afterTick) afterTick();
      lock.lock();
    }
  });
}

void StopTickLoop() {
  if (!tickThread.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(tickMutex);
    tickStopping = true;
  }
  StopTicks();
  tickWake.notify_all();
  tickThread.join();
}

int BackendWaitEvent(SDL_Event* event) { return SDL_WaitEvent(event); }

void BackendWait(std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                 const std::function<bool()>& ready) {
  changed.wait(lock, ready);
}
