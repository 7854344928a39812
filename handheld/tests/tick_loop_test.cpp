// The native tick loop: one tick at a time on a thread other than the caller's, each beginning
// at least the wait the previous one returned after it ended, the after-tick call after every
// tick, and a stop that returns only once a running tick has finished.
#include "tick_loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct TickSeen {
  Clock::time_point began, ended;
  std::thread::id thread;
  Uint32 handed;    // the wait the tick was handed
  Uint32 returned;  // the wait it returned
};

std::mutex seenMutex;
std::vector<TickSeen> ticks;
std::atomic<int> running{0}, overlaps{0}, afterTicks{0};
std::atomic<bool> holdTick{false};

// Returns 3, 8, 3, 8 ... ms; each tick lasts about 2 ms.
Uint32 RecordedTick(Uint32 wait) {
  if (running.fetch_add(1) != 0) overlaps.fetch_add(1);
  TickSeen tick;
  tick.began = Clock::now();
  tick.thread = std::this_thread::get_id();
  tick.handed = wait;
  std::this_thread::sleep_for(2ms);
  while (holdTick) std::this_thread::sleep_for(1ms);
  {
    std::lock_guard<std::mutex> lock(seenMutex);
    tick.returned = ticks.size() % 2 == 0 ? 3 : 8;
    tick.ended = Clock::now();
    ticks.push_back(tick);
  }
  running.fetch_sub(1);
  return tick.returned;
}

void CountAfterTick() { afterTicks.fetch_add(1); }

size_t TicksSeen() {
  std::lock_guard<std::mutex> lock(seenMutex);
  return ticks.size();
}

void WaitForTicks(size_t count) {
  const auto giveUp = Clock::now() + 10s;
  while (TicksSeen() < count && Clock::now() < giveUp) std::this_thread::sleep_for(1ms);
}

class TickLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ticks.clear();
    running = overlaps = afterTicks = 0;
    holdTick = false;
  }
  void TearDown() override { StopTickLoop(); }
};

}  // namespace

TEST_F(TickLoopTest, TicksTakeTurnsOffTheCallersThreadEachAfterTheWaitItsPredecessorReturned) {
  const Clock::time_point started = Clock::now();
  StartTickLoop(RecordedTick, 5, CountAfterTick);
  WaitForTicks(6);
  StopTickLoop();

  ASSERT_GE(ticks.size(), 6u);
  EXPECT_EQ(overlaps, 0);
  EXPECT_EQ(afterTicks, static_cast<int>(ticks.size())) << "one after-tick call a tick";
  EXPECT_GE(ticks[0].began - started, 5ms);
  EXPECT_EQ(ticks[0].handed, 5u);
  for (size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_NE(ticks[i].thread, std::this_thread::get_id()) << "tick " << i;
    if (i == 0) continue;
    EXPECT_EQ(ticks[i].handed, ticks[i - 1].returned) << "tick " << i;
    EXPECT_GE(ticks[i].began - ticks[i - 1].ended, std::chrono::milliseconds(ticks[i - 1].returned))
        << "tick " << i;
  }
}

TEST_F(TickLoopTest, StopReturnsOnlyOnceTheRunningTickHasEndedAndNoTickFollows) {
  StopTickLoop();  // none started: returns at once

  holdTick = true;
  StartTickLoop(RecordedTick, 1);
  while (running == 0) std::this_thread::sleep_for(1ms);
  std::thread release([] {
    std::this_thread::sleep_for(30ms);
    holdTick = false;
  });
  StopTickLoop();
  EXPECT_EQ(running, 0) << "the tick ran on after the stop returned";
  EXPECT_EQ(TicksSeen(), 1u);
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(TicksSeen(), 1u) << "a tick began after the stop";
  release.join();
}
