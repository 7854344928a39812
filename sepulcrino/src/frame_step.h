// One frame of the game: take the pad's events (the keyboard's, without a pad), update and
// draw the current state, and present the screen. Pacing between frames is handheld's frame
// pacer, run by startup.
#pragma once

#include "tomb_field.h"

constexpr int CursorRepeatDelay = 5;  // frames between two cursor steps while held

// The loop's own state, kept for the whole run.
struct LoopState {
  bool heldUp = false, heldDown = false, heldLeft = false, heldRight = false;
  // Pressed in this frame: the cursor steps once in this frame's update, also when the
  // direction was already released again, so that a short tap moves it.
  bool pressedUp = false, pressedDown = false, pressedLeft = false, pressedRight = false;
  int repeatDelay = CursorRepeatDelay;
  int repeatCounter = 0;  // frames left before the next cursor step
  bool quitRequested = false;
  TombState lastOpenResult = TombState::Closed;  // Closed: nothing opened this frame
};

extern LoopState loop;

// Runs one whole frame, ending with PresentScreen.
void runFrame();
