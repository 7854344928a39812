// Start-up, the paced main loop and leaving through the system menu, with the seams that
// tests replace: the random seed, the frame clock and the exec of the system menu.
#pragma once

#include <SDL/SDL.h>

#include "handheld.h"

constexpr Uint32 FramePeriodMs = 40;  // 25 frames a second

// Where the main loop's pacing reads the time and sleeps (default: SDL_GetTicks, SDL_Delay).
extern PacerClock frameClock;

// Seeds the random generator once at start-up (default: the time in seconds).
extern unsigned (*randomSeed)();
// Hands the handheld back (default: ReturnToSystemMenu); returns only when that failed.
extern void (*returnToSystemMenu)();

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
