// Runs the game as the program does, under whatever video driver the environment names
// (the X11 one under Xvfb), while another thread pushes pad events for the given number of
// seconds; then START. Exits 0 when the tick and the event loop both kept going.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "blockdrop.h"
#include "handheld.h"
#include "harness.h"
#include "seams.h"

namespace {

std::atomic<unsigned> ticksDone{0};

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? atoi(argv[1]) : 30;
  systemSeam.exec = [](const char*, const char*) {};  // never exec here
  afterTick = [] { ticksDone.fetch_add(1, std::memory_order_relaxed); };
  if (!Init()) {
    fprintf(stderr, "start-up failed: %s\n", SDL_GetError());
    return 1;
  }
  SDL_ShowCursor(0);
  InitStick(0);
  Start();
  StartTick();
  std::atomic<unsigned> pushed{0};
  std::thread pad([&] {
    std::mt19937 random(2024);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
      int button = static_cast<int>(random() % PadButtonCount);
      if (button == START) button = Y;
      PushPadEvent(button, random() % 2 == 0);
      ++pushed;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    PressPad(START);
  });
  EventLoop();
  pad.join();
  StopTick();
  const unsigned ticks = ticksDone.load();
  SDL_Quit();
  const unsigned expected = static_cast<unsigned>(seconds) * 1000 / 50;
  printf("%u pad events pushed, %u ticks run (%u at full speed)\n", pushed.load(), ticks, expected);
  return ticks >= expected / 2 ? 0 : 1;
}
