// The fixtures every sepulcrino test uses: each starts from the program-start values of every
// game variable and seam, and leaves them, the environment and the working directory as it
// found them, so that the cases can run in one process in any order. SepulcrinoGame also
// starts the game under the dummy drivers, with the system menu replaced by a recorder and a
// fixed random seed, and steps it frame by frame.
#pragma once

#include <gtest/gtest.h>

#include "animations.h"
#include "assets.h"
#include "computer.h"
#include "frame_step.h"
#include "game_state.h"
#include "handheld.h"
#include "harness.h"
#include "screens.h"
#include "startup.h"
#include "tomb_field.h"

extern int systemMenuCalls;  // how often the game tried to hand the handheld back

// Releases whatever the game acquired: pictures, sounds, the audio device, the font, SDL.
void releaseGame();
// RestoreProgramStart (testharness: every game variable, the loop, the field, the computer's
// range and the animations too, noted by this fixture), then the seams a test needs: the system
// menu recorded (no calls yet) and a fixed random seed.
void resetSepulcrino();

// Plays on the handheld, with its one pad (or on a desktop with none), the system menu
// recorded and the random seed fixed. Whatever the test started of the game is released
// (pictures, sounds, font, SDL) when it ends.
class SepulcrinoTest : public ::testing::Test {
 protected:
  explicit SepulcrinoTest(int pads = 1) : pads_(pads) {}
  void SetUp() override;
  void TearDown() override;

 private:
  PadsPresent pads_;
};

class SepulcrinoGame : public SepulcrinoTest {
 protected:
  explicit SepulcrinoGame(int pads = 1) : SepulcrinoTest(pads) {}
  void SetUp() override;

  static void frames(int count);            // runs that many whole frames
  static void pressAndRelease(int button);  // down and up, taken in the next frame
  // From the title: a new game in the given mode, then the first Play frame.
  static void startGame(int mode);
  // Opens `tomb` with a face button, the cursor put there directly; runs that frame.
  static void openWithCursor(int tomb);
  // Which tomb image (1..12) the screen shows at the tomb's place; 0 for the bare
  // background, -1 for anything else.
  static int tombImageShownAt(int tomb);
  // The computer (player 2 in one-player mode) opens `tomb` in this frame's Play step.
  static void openByComputer(int tomb);
};

// The game started on a desktop without a pad: the keyboard plays in its place.
class SepulcrinoOnADesktop : public SepulcrinoGame {
 protected:
  SepulcrinoOnADesktop() : SepulcrinoGame(0) {}
};

// True when every pixel of the 8-bit `image` other than its colour key shows unchanged at (x, y).
bool showsImage(SDL_Surface* image, int x, int y);
