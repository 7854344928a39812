// A started game under the dummy drivers, stepped frame by frame, with the system menu
// replaced by a recorder and a fixed random seed.
#pragma once

#include <gtest/gtest.h>

#include "animations.h"
#include "assets.h"
#include "computer.h"
#include "game_state.h"
#include "handheld.h"
#include "harness.h"
#include "main_loop.h"
#include "screens.h"
#include "startup.h"
#include "tomb_field.h"

extern int systemMenuCalls;  // how often the game tried to hand the handheld back

class SepulcrinoGame : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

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

// True when every pixel of the 8-bit `image` other than its colour key shows unchanged at (x, y).
bool showsImage(SDL_Surface* image, int x, int y);
