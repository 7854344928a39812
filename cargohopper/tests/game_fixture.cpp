// The started-game fixture, its fakes and the reset of the game-wide state.
#include "game_fixture.h"

#include <SDL/SDL_mixer.h>

#include "explosion.h"
#include "flight.h"
#include "frame_screens.h"
#include "game_assets.h"
#include "game_state.h"
#include "hud.h"
#include "level.h"
#include "program_state.h"
#include "scores.h"
#include "seams.h"
#include "startup.h"
#include "surfaces.h"

// Runs cargohopper inside a test with a clock, mixer volume, screen flip and system menu that the
// test can read and steer. SetUp installs the fakes before the game starts, so startup already
// runs against them; Frame then moves the clock on by one period after each game frame, so frames
// need no real waiting. TearDown resets the globals while SDL and the mixer are still open, and
// closes those last.
Uint32 fakeTicks = 0;
int fakeVolume = 128;
std::vector<int> volumesSet;
int flipCount = 0;
int systemMenuCalls = 0;

namespace {

Uint32 FakeGetTicks() { return fakeTicks; }
void FakeDelay(Uint32 ms) { fakeTicks += ms; }
// As with Mix_Volume, a negative volume only asks for the current value, so volumesSet holds
// nothing but requests to change it.
int FakeMixerVolume(int, int volume) {
  const int previous = fakeVolume;
  if (volume >= 0) {
    fakeVolume = volume;
    volumesSet.push_back(volume);
  }
  return previous;
}
int CountingFlip(SDL_Surface* screen) {
  ++flipCount;
  return SDL_Flip(screen);
}
void RecordSystemMenu(const char*, const char*) { ++systemMenuCalls; }

// The game's own seams, as the program starts with them; RestoreProgramStart puts them back.
const bool seamsKept = [] {
  KeepAtProgramStart(Random), KeepAtProgramStart(PlayChannel), KeepAtProgramStart(HaltChannel);
  KeepAtProgramStart(MixerVolume), KeepAtProgramStart(FlipScreen);
  KeepAtProgramStart(LockSurface), KeepAtProgramStart(CreateSurface);
  KeepAtProgramStart(SyncAll);
  return true;
}();

// Clears the caller's own pointer through the reference, so a second reset finds null and frees
// nothing twice.
void FreeChunk(Mix_Chunk*& chunk) {
  if (chunk) Mix_FreeChunk(chunk);
  chunk = nullptr;
}

}  // namespace

void InstallFakeSeams(Uint32 startTicks) {
  fakeTicks = startTicks;
  fakeVolume = 128;
  volumesSet.clear();
  flipCount = 0;
  systemMenuCalls = 0;
  systemSeam.ticks = FakeGetTicks;
  systemSeam.delay = FakeDelay;
  MixerVolume = FakeMixerVolume;
  FlipScreen = CountingFlip;
  systemSeam.exec = RecordSystemMenu;
}

void ResetGame() {
  EmptyScreenStack();
  ResetFrameScreens();
  FreeGameAssets();
  for (SDL_Surface** level :
       {&backgroundImage, &terrainImage, &terrainView, &mapImage, &platformImage})
    ReleaseSurface(level);
  for (SDL_Surface*& arrow : arrowImages) ReleaseSurface(&arrow);  // loaded once per run
  FreeChunk(explodeSound);
  FreeChunk(rocketSound);
  for (Uint8& entry : padState) entry = 0;
  currentPad = padState;
  quitFlag = 0;
  gameScreen = nullptr;
  assetMissing = false;
  ResetGameState();
  explosionFrame = 0;
  for (ScoreRecord& record : scoreTable) record = ScoreRecord{};
  RestoreProgramStart();
}

void CargohopperGame::SetUp() {
  InstallFakeSeams();
  testing::internal::CaptureStdout();
  const int started = StartCargohopper();
  startupOutput = testing::internal::GetCapturedStdout();
  // The capture has ended by now, so a failed start can print what the game wrote; the assertion
  // then leaves SetUp, the test body is skipped and TearDown still runs.
  ASSERT_EQ(started, 0) << startupOutput;
  BeginFrameLoop();
}

void CargohopperGame::TearDown() {
  ResetGame();
  Mix_CloseAudio();
  SDL_Quit();
}

bool CargohopperGame::Frame() {
  const bool goesOn = RunOneFrame();
  fakeTicks += FramePeriodMs;
  return goesOn;
}

int CargohopperGame::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    // The frame that ends the loop is not counted: if the third call to Frame returns false, the
    // result is 2.
    if (!Frame()) return i;
  }
  return count;
}

void CargohopperGame::PressForOneFrame(int button) {
  PressPad(button);
  Frame();
  ReleasePad(button);
}

void CargohopperGame::SkipSplashes() {
  PressForOneFrame(START);
  PressForOneFrame(START);
}

int CargohopperGame::StackDepth() {
  int depth = 0;
  for (ScreenRecord* r = topScreen; r; r = r->below) ++depth;
  return depth;
}
