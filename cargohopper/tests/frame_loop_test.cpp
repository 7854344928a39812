// The frame loop with made-up screens and a fake clock: the paced loop's schedule and its
// catch-up (the pacer's own cases are handheld's), and the step's L+R, SDL_QUIT, volume
// buttons and pad-state array.
#include "frame_loop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game_fixture.h"
#include "harness.h"
#include "screen_stack.h"
#include "seams.h"

namespace {

std::vector<Uint32> sleeps;
void RecordingDelay(Uint32 ms) {
  sleeps.push_back(ms);
  fakeTicks += ms;
}

// A screen that costs the time in `frameCosts`, one entry per frame, and pops itself after
// the last one. `handlerCalls` counts its frames.
std::vector<Uint32> frameCosts;
int handlerCalls = 0;
int CostlyScreen(SDL_Surface*) {
  fakeTicks += frameCosts[handlerCalls];
  ++handlerCalls;
  if (handlerCalls == static_cast<int>(frameCosts.size())) PopScreen();
  return 0;
}
int CountingScreen(SDL_Surface*) {
  ++handlerCalls;
  return 0;
}

class FrameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gameScreen = StartSdlWithScreen(16, SDL_HWSURFACE | SDL_DOUBLEBUF);
    ASSERT_NE(gameScreen, nullptr);
    InstallFakeSeams();
    systemSeam.delay = RecordingDelay;
    sleeps.clear();
    frameCosts.clear();
    handlerCalls = 0;
  }
  void TearDown() override {
    ResetGame();
    StopSdl();
  }
};

}  // namespace

TEST_F(FrameLoopTest, KeepsItsScheduleAndCatchesUpAfterALateFrame) {
  // The first frame is drawn at once. The third costs 100 ms: the two after it do not wait,
  // then the schedule holds.
  frameCosts = {5, 5, 100, 5, 5, 5, 5};
  PushScreen(CostlyScreen);
  const Uint32 start = fakeTicks;
  RunFrameLoop();
  EXPECT_EQ(handlerCalls, 7);
  EXPECT_EQ(flipCount, 7);
  // The eighth wait comes before the loop sees the empty stack.
  EXPECT_EQ(sleeps, (std::vector<Uint32>{0, 35, 35, 0, 0, 10, 35, 35}));
  EXPECT_EQ(framePacer.nextFrameTicks, start + 8 * FramePeriodMs);
}

TEST_F(FrameLoopTest, OneStepDrawsAtOnceWithoutWaiting) {
  PushScreen(CountingScreen);
  BeginFrameLoop();
  for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(RunOneFrame());
  EXPECT_EQ(handlerCalls, 3);
  EXPECT_TRUE(sleeps.empty()) << "only the loop around the steps waits";
}

TEST_F(FrameLoopTest, LAndRTogetherEmptyTheStackBeforeTheScreenRuns) {
  struct Case {
    std::vector<int> held;
    bool goesOn;
  };
  const Case cases[] = {{{L, R}, false}, {{L}, true}, {{R}, true}, {{L, R, START}, false}};
  for (const Case& c : cases) {
    PushScreen(CountingScreen);
    PushScreen(CountingScreen);
    PushScreen(CountingScreen);
    BeginFrameLoop();
    handlerCalls = flipCount = 0;
    for (int button : c.held) PressPad(button);
    EXPECT_EQ(RunOneFrame(), c.goesOn);
    EXPECT_EQ(handlerCalls, c.goesOn ? 1 : 0);
    EXPECT_EQ(flipCount, c.goesOn ? 1 : 0) << "the frame that ends is not flipped";
    EXPECT_EQ(topScreen == nullptr, !c.goesOn);
    EmptyScreenStack();
  }
}

TEST_F(FrameLoopTest, QuitLetsTheCurrentFrameRunAndFlip) {
  PushScreen(CountingScreen);
  PushQuitEvent();
  RunFrameLoop();
  EXPECT_EQ(handlerCalls, 1);
  EXPECT_EQ(flipCount, 1);
  EXPECT_EQ(quitFlag, 1);
  EXPECT_NE(topScreen, nullptr) << "the stack is left as it was";

  // Already set when the loop starts: no frame at all.
  handlerCalls = flipCount = 0;
  RunFrameLoop();
  EXPECT_EQ(handlerCalls, 0);
  EXPECT_EQ(flipCount, 0);
}

TEST_F(FrameLoopTest, VolumeStepsOncePerFrameWhileHeldUpBeforeDown) {
  const struct {
    const char* what;
    int startVolume;
    std::vector<int> held;
    int frames;
    std::vector<int> volumesSet;
  } cases[] = {
      {"VOLDOWN from the top reaches 0 in 13 frames",
       128,
       {VOLDOWN},
       14,
       {118, 108, 98, 88, 78, 68, 58, 48, 38, 28, 18, 8, 0, 0}},
      {"VOLUP from 0 stops at 128",
       0,
       {VOLUP},
       14,
       {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 128, 128}},
      {"both at the top: 128 becomes 118, then stays",
       128,
       {VOLUP, VOLDOWN},
       3,
       {128, 118, 128, 118, 128, 118}},
      {"both below the top: unchanged", 50, {VOLDOWN, VOLUP}, 2, {60, 50, 60, 50}},
      {"both at the bottom", 0, {VOLUP, VOLDOWN}, 1, {10, 0}},
      {"F1 on the keyboard lowers", 64, {}, 2, {54, 44}},
  };
  PushScreen(CountingScreen);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BeginFrameLoop();
    fakeVolume = c.startVolume;
    volumesSet.clear();
    for (int button : c.held) PressPad(button);
    if (c.held.empty()) PushKeyEvent(SDLK_F1, true);
    for (int frame = 0; frame < c.frames; ++frame) RunOneFrame();
    EXPECT_EQ(volumesSet, c.volumesSet);
  }
}

TEST_F(FrameLoopTest, KeysAndPadButtonsSetAndClearTheirEntries) {
  const struct {
    SDLKey key;
    int code;
  } keys[] = {
      {SDLK_UP, UP},        {SDLK_DOWN, DOWN},  {SDLK_LEFT, LEFT}, {SDLK_RIGHT, RIGHT},
      {SDLK_RETURN, START}, {SDLK_TAB, SELECT}, {SDLK_7, L},       {SDLK_9, R},
      {SDLK_4, A},          {SDLK_6, B},        {SDLK_2, X},       {SDLK_8, Y},
      {SDLK_F2, VOLUP},     {SDLK_F1, VOLDOWN}, {SDLK_5, ENTER},   {SDLK_SPACE, ENTER},
  };
  PushScreen(CountingScreen);
  BeginFrameLoop();
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    PushKeyEvent(k.key, true);
    RunOneFrame();
    for (int code = 0; code < PadStateSize; ++code) {
      EXPECT_EQ(padState[code], code == k.code ? 1 : 0) << "entry " << code;
    }
    PushKeyEvent(k.key, false);
    RunOneFrame();
    EXPECT_EQ(padState[k.code], 0);
  }
  // Two cursor keys held together set two entries; no diagonal code.
  PushKeyEvent(SDLK_UP, true);
  PushKeyEvent(SDLK_LEFT, true);
  RunOneFrame();
  EXPECT_EQ(padState[UP], 1);
  EXPECT_EQ(padState[LEFT], 1);
  EXPECT_EQ(padState[UPLEFT], 0);
}

TEST_F(FrameLoopTest, F11IsTheStickPressOnlyOnTheHandheld) {
  // On a desktop F11 toggles full screen and never reaches the game.
  PushScreen(CountingScreen);
  BeginFrameLoop();
  PushKeyEvent(SDLK_F11, true);
  RunOneFrame();
  EXPECT_EQ(padState[ENTER], HandheldBuild ? 1 : 0);
  PushKeyEvent(SDLK_F11, false);
  RunOneFrame();
  EXPECT_EQ(padState[ENTER], 0);
}

TEST_F(FrameLoopTest, PadButtonsBeyondTheArrayAreIgnored) {
  PushScreen(CountingScreen);
  BeginFrameLoop();
  const Uint8 before[PadStateSize] = {};
  for (int button : {20, 21, 31, 200, 255}) PressPad(button);
  RunOneFrame();
  EXPECT_EQ(memcmp(padState, before, sizeof before), 0);
  PressPad(19);  // a desktop pad's extra button still has an entry
  PressPad(A);
  RunOneFrame();
  EXPECT_EQ(padState[19], 1);
  EXPECT_EQ(padState[A], 1);
  EXPECT_EQ(handlerCalls, 2);
}

TEST_F(FrameLoopTest, AButtonHeldAcrossAScreenChangeStaysHeld) {
  static bool sawA = false;
  PushScreen([](SDL_Surface*) {
    sawA = currentPad[A] == 1;
    return 0;
  });
  PushScreen([](SDL_Surface*) {
    PopScreen();
    return 0;
  });
  BeginFrameLoop();
  PressPad(A);
  RunOneFrame();
  RunOneFrame();
  EXPECT_TRUE(sawA);
}
