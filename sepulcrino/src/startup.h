// Start-up, the paced main loop and leaving through the system menu. The clock, the random
// seed and the exec of the system menu go through handheld's system seam.
#pragma once

#include <SDL/SDL.h>

#include "handheld.h"

constexpr Uint32 FramePeriodMs = 40;  // 25 frames a second

enum class StartResult {
  Ready,
  NoScreen,      // SDL or the video mode failed: main returns 1 (a desktop build says why)
  MissingAsset,  // a picture, sound or the font is missing or unreadable (already printed)
};

// SDL, screen, caption, cursor, pad (or the keyboard in its place), font, audio, random seed,
// pictures and sounds.
StartResult startSepulcrino();
// Frees the pictures and sounds, closes the audio and returns to the system menu.
void leaveSepulcrino();
// The whole program; its result is main's exit status.
int runSepulcrino();
