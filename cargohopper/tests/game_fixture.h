// A started cargohopper under SDL's dummy drivers (16-bit screen, assets from the build's
// data/), stepped frame by frame. The clock, the mixer volume, the flip and the system menu
// run through fakes; TearDown frees what was loaded and puts every global and seam back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame_loop.h"
#include "handheld.h"
#include "harness.h"
#include "screen_stack.h"
#include "temp_folder.h"

// The fakes behind the seams while a fixture runs.
extern Uint32 fakeTicks;             // what GetTicks returns; Delay moves it on
extern int fakeVolume;               // the mixer volume as MixerVolume keeps it
extern std::vector<int> volumesSet;  // every value MixerVolume was asked to set
extern int flipCount;                // FlipScreen calls
extern int systemMenuCalls;          // exec calls of the system menu

// Installs the fakes above, with the clock at `startTicks` and the volume at 128.
void InstallFakeSeams(Uint32 startTicks = 100000);
// Every game-wide global back to its value at program start, the pad released and the stack
// empty; frees the loaded assets, the level's pictures and the sounds; restores the seams.
void ResetGame();

class CargohopperGame : public ::testing::Test {
 protected:
  // StartCargohopper with its standard output kept in startupOutput, then the frame loop's
  // start (pad cleared, first frame due at once).
  void SetUp() override;
  void TearDown() override;

  // One frame, then the clock moves on by a period; false when the loop has ended.
  static bool Frame();
  static int Frames(int count);  // up to `count` frames; the number run before the loop ended
  // The button is held in the next frame and released (by its event) in the one after.
  static void PressForOneFrame(int button);
  // START cuts both splash pictures short: the menu is on top afterwards.
  static void SkipSplashes();
  static bool OnTop(ScreenHandler handler) { return topScreen && topScreen->handler == handler; }
  static int StackDepth();

  std::string startupOutput;
};

// The same game started in a copy of data/ (a TempFolder with CopiedData), for tests that
// break or write its files.
class CargohopperGameInDataCopy : public CargohopperGame {
 protected:
  void SetUp() override {
    dataCopy = std::make_unique<TempFolder>(TempFolderUse::CopiedData);
    CargohopperGame::SetUp();
  }
  void TearDown() override {
    CargohopperGame::TearDown();
    dataCopy.reset();
  }
  std::unique_ptr<TempFolder> dataCopy;
};
