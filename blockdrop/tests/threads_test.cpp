// The event loop and the tick thread running together, as in the program: pad events
// pushed from another thread while both run, then START or a quit event. The
// ThreadSanitizer build runs these.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "game_fixture.h"
#include "handheld.h"

namespace {

using namespace std::chrono_literals;

// Waits until the tick thread has run `count` ticks; false after ten seconds.
bool WaitForTicks(unsigned count) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (ticksDone.load(std::memory_order_acquire) < count) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

// Random presses and releases of every button but START, for `length`.
void PushRandomPadEvents(std::chrono::milliseconds length, unsigned seed) {
  std::mt19937 random(seed);
  const auto end = std::chrono::steady_clock::now() + length;
  while (std::chrono::steady_clock::now() < end) {
    int button = static_cast<int>(random() % PadButtonCount);
    if (button == START) button = ENTER;
    PushPadEvent(button, random() % 2 == 0);
    std::this_thread::sleep_for(1ms);
  }
}

std::atomic<int> menuCalls{0};
void CountMenuCall(const char*, const char*) { ++menuCalls; }

// The leftmost and rightmost playing column that player p's piece covers.
std::pair<int, int> PieceColumns(int p) {
  int left = 99, right = -99;
  for (int i = 0; i < 4; ++i) {
    const int x = mx[p] + _Block[2 * (16 * (block[2 * p] - 1) + 4 * rotate[p] + i)];
    left = std::min(left, x), right = std::max(right, x);
  }
  return {left, right};
}

// Processor time of the calling thread, in seconds.
double ThreadSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class LoopAndTick : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ticksDone = 0;
    afterTick = CountTick;
    menuCalls = 0;
    systemSeam.exec = CountMenuCall;
    InitStick(0);
    Start();
    StartTick();
  }
};

}  // namespace

TEST_F(LoopAndTick, BothPlayersMoveWhileTheTickRunsAndStartEndsThroughTheSystemMenu) {
  std::thread pad([] {
    PressPad(LEFT);  // player 0 to the left wall
    PressPad(B);     // player 1 to the right wall
    if (WaitForTicks(14)) PressPad(START);
  });
  EventLoop();
  pad.join();
  ASSERT_GE(ticksDone.load(), 14u);
  Quit();
  EXPECT_EQ(menuCalls, 1);
  EXPECT_EQ(PieceColumns(0).first, 0);
  EXPECT_EQ(PieceColumns(1).second, 9);
  const unsigned ticks = ticksDone.load();
  std::this_thread::sleep_for(150ms);
  EXPECT_EQ(ticksDone.load(), ticks) << "Quit stops the tick before SDL goes down";
}

TEST_F(LoopAndTick, AQuitEventStopsTheTickBeforeThePicturesAreReleased) {
  std::thread pad([] {
    WaitForTicks(2);
    PushRandomPadEvents(400ms, 17);
    PushQuitEvent();
  });
  EventLoop();
  pad.join();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(image, nullptr);
  EXPECT_EQ(back, nullptr);
  const unsigned ticks = ticksDone.load();
  EXPECT_GE(ticks, 2u);
  std::this_thread::sleep_for(150ms);
  EXPECT_EQ(ticksDone.load(), ticks) << "no tick after the quit event";
  // Between ticks each well holds its falling piece: four cells of the current kind at
  // least (locked cells of the same kind may add to them).
  for (int p = 0; p < 2; ++p) {
    int cells = 0;
    for (const std::string& row : Rows(p)) {
      cells += static_cast<int>(std::count(row.begin(), row.end(), '0' + block[2 * p]));
    }
    EXPECT_GE(cells, my[p] == 0 ? 0 : 4) << "player " << p;
  }
}

TEST_F(LoopAndTick, AnIdleLoopSleepsWhileTheTickGoesOnAndStartStillEndsIt) {
  const unsigned ticksBefore = ticksDone.load(std::memory_order_acquire);
  std::atomic<bool> ticked{false};
  std::thread pad([&] {
    ticked = WaitForTicks(ticksBefore + 10);  // half a second with no events at all
    PressPad(START);
  });
  const double threadBefore = ThreadSeconds();
  const auto wallBefore = std::chrono::steady_clock::now();
  EventLoop();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
  const double busy = ThreadSeconds() - threadBefore;
  pad.join();
  EXPECT_TRUE(ticked) << "the tick does not wait for the event loop";
  EXPECT_EQ(done, 1);
  // A loop that polls without sleeping takes all the processor time it is given.
  EXPECT_LT(busy, wall / 4) << busy << " s of processor time in " << wall << " s";
}

TEST(Program, PlaysUntilStartAndThenHandsTheHandheldBack) {
  const ChildResult child = RunInChild([] {
    static std::thread pad;
    static auto joinPadThenMenu = [] {
      pad.join();
      printf("system menu\n");
    };
    systemSeam.exec = [](const char*, const char*) { joinPadThenMenu(); };
    ticksDone = 0;  // the forked child inherits the count of the cases run before it
    afterTick = CountTick;
    pad = std::thread([] {
      WaitForTicks(3);
      PushRandomPadEvents(300ms, 5);
      PressPad(START);
    });
    return RunBlockdrop();
  });
  EXPECT_EQ(child.exitStatus, 0);
  EXPECT_EQ(child.output, "system menu\n") << "main returned and its exit handler ran";
}
