// The GP2X platform layer shared by the three games: pad codes, the keyboard in place of a
// missing pad, fixed screen and audio parameters, opening the devices and handing the
// handheld back to its system menu.
#pragma once

#include <SDL/SDL.h>

// SDL joystick button numbers of the handheld's pad (joystick 0). Each stick diagonal is
// a code of its own.
enum PadButton {
  UP = 0,
  UPLEFT = 1,
  LEFT = 2,
  DOWNLEFT = 3,
  DOWN = 4,
  DOWNRIGHT = 5,
  RIGHT = 6,
  UPRIGHT = 7,
  START = 8,
  SELECT = 9,
  L = 10,
  R = 11,
  A = 12,
  B = 13,
  X = 14,
  Y = 15,
  VOLUP = 16,
  VOLDOWN = 17,
  ENTER = 18,  // press on the stick
};
constexpr int PadButtonCount = 19;

constexpr int ScreenWidth = 320;   // pixels
constexpr int ScreenHeight = 240;  // pixels
constexpr int AudioRate = 22050;   // Hz
constexpr Uint16 AudioFormat = AUDIO_S16LSB;
constexpr int AudioChannels = 2;
constexpr int AudioChunkSize = 128;  // sample frames per mixer buffer
constexpr int VolumeStep = 10;       // mixer volume range is 0..128
constexpr const char* SystemMenuDir = "/usr/gp2x";
constexpr const char* SystemMenuPath = "/usr/gp2x/gp2xmenu";

// 1 in the build for the handheld itself (the ARM cross build's toolchain sets it), 0 in a
// desktop build. For the few things the two must do differently.
#ifndef HANDHELD_BUILD
#define HANDHELD_BUILD 0
#endif
constexpr bool HandheldBuild = HANDHELD_BUILD != 0;

// Desktop keyboard stand-in for the pad; unknown keys give ENTER. Used for press and release.
PadButton KeyToPadButton(int keySym);

// How many pads SDL sees (default SDL_NumJoysticks). Tests replace it to play on a machine
// with or without a pad.
extern int (*countPads)();

// True when no pad is present, so the keyboard plays in its place (a desktop). Asked once at
// start-up, after SDL_Init with the joystick flag.
bool KeyboardReplacesPad();

// When `keyboardReplacesPad`, rewrites a key press or release into the press or release of
// joystick 0's button KeyToPadButton(sym), so the game handles it as that pad event. Every
// other event, and every event when a pad is present, is left as it is.
void KeyEventToPadEvent(SDL_Event* event, bool keyboardReplacesPad);

// Sets the ScreenWidth x ScreenHeight video mode; null on failure (reason in SDL_GetError()).
SDL_Surface* OpenScreen(int bitsPerPixel, Uint32 videoFlags);

// Opens joystick 0; null when there is no pad, which callers may ignore.
SDL_Joystick* OpenPad();

// Opens the mixer with the handheld's parameters; 0 on success, negative on failure.
int OpenAudio();

// Changes to SystemMenuDir and executes SystemMenuPath in place of this program. Returns
// only when the exec failed.
void ReturnToSystemMenu();

// The mechanism behind ReturnToSystemMenu, for any folder and program: flushes every
// output stream (exec discards stdio buffers), changes to `dir` (a failure is ignored) and
// executes `program` with itself as its only argument and the environment inherited.
// Returns only when the exec failed.
void ExecInFolder(const char* dir, const char* program);

// Fixed-period frame pacing with catch-up, shared by the paced games. The clock is passed
// in, so a game can route it through its own seams and tests can fake it.

// Where the pacer reads the time and sleeps. The tick count is the wall clock on some
// systems: it may go back, or jump ahead when the clock is set or the machine resumes.
struct PacerClock {
  Uint32 (*ticks)();  // milliseconds
  void (*sleep)(Uint32 ms);
};

struct FramePacer {
  Uint32 periodMs;        // length of one frame
  Uint32 nextFrameTicks;  // tick count at which the coming frame is due
};

// A schedule this far behind is given up rather than caught up frame after frame.
constexpr Uint32 PacerGiveUpMs = 1000;

// A schedule whose first frame is due one period from now.
FramePacer StartFramePacer(Uint32 periodMs, PacerClock clock);

// Sleeps until the coming frame is due, then moves the schedule on by exactly one period.
// A late frame sleeps 0, so the following frames run without sleeping until the schedule is
// met again; no frame is skipped. Two mends: when the clock went back the sleep is cut to one
// period, and when the schedule is more than PacerGiveUpMs behind it starts afresh from now.
void WaitForNextFrame(FramePacer* pacer, PacerClock clock);
