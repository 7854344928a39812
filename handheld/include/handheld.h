// The GP2X platform layer the three games share: the pad's codes, the fixed screen and audio
// parameters, opening the screen, pad and audio, presenting a frame, the one way in for events,
// and the return to the handheld's system menu.
//
// State: the library keeps the screen it opened (on a desktop the scaled window, under a
// mutex), whether the keyboard plays as the pad (decided by OpenPad), a desktop pad's stick,
// and the recording or replay asked for on a desktop's command line.
// Threads: every call is made from the main thread but PresentScreen and PresentScreenRect,
// which blockdrop's tick makes (tick_loop.h: natively on a thread of its own), and the system
// seam's clock and seed (system_seam.h), which that tick reads too.
// The build picks the back-end (HANDHELD_BUILD in handheld/CMakeLists.txt): the handheld's own
// (device/) or a desktop's scaled window and pads (desktop/).
#pragma once

#include <SDL/SDL.h>

#include "audio_format.h"
#include "system_seam.h"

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
constexpr int VolumeStep = 10;     // mixer volume range is 0..128
constexpr const char* SystemMenuDir = "/usr/gp2x";
constexpr const char* SystemMenuPath = "/usr/gp2x/gp2xmenu";

// 1 in the build for the handheld itself (the ARM cross build's default), 0 in a desktop
// build: the one switch between the two, set by handheld/CMakeLists.txt.
#ifndef HANDHELD_BUILD
#define HANDHELD_BUILD 0
#endif
constexpr bool HandheldBuild = HANDHELD_BUILD != 0;

// Keyboard stand-in for the pad; unknown keys give ENTER. Used for press and release.
PadButton KeyToPadButton(int keySym);

// The event SDL sends when pad button `button` (a PadButton code) of joystick 0 goes down or
// up: what the intake hands a game, whether the pad, a key or a recording sent it.
SDL_Event PadButtonEvent(int button, bool pressed);

// The first call in main. On a desktop: `--scale N` for the window, `--record FILE`,
// `--replay FILE` and `--replay FILE --check` (README); a bad scale is named in one line and
// the default used, a recording that cannot be replayed is named in one line and the program
// ends. `--keys` prints `keys`, what the game does with each keyboard key in one line (./play
// shows it), and ends the program with status 0. The handheld build takes no options.
void TakeDesktopOptions(int argc, char** argv, const char* windowTitle, const char* keys = nullptr);

// Sets the ScreenWidth x ScreenHeight video mode; null on failure (reason in SDL_GetError()).
// On a desktop (not under SDL's dummy driver) the game gets a ScreenWidth x ScreenHeight
// surface of that depth instead, which PresentScreen shows scaled in the window.
SDL_Surface* OpenScreen(int bitsPerPixel, Uint32 videoFlags);

// Shows what the game drew into OpenScreen's surface: SDL_Flip on the handheld; on a desktop
// the scaled copy in the window.
int PresentScreen(SDL_Surface* screen);
// The same for a rectangle of the screen: SDL_UpdateRect on the handheld; on a desktop the
// whole scaled frame.
void PresentScreenRect(SDL_Surface* screen, Sint32 x, Sint32 y, Uint32 w, Uint32 h);

// SDL_DisplayFormat on the handheld. On a desktop the format of OpenScreen's surface, which
// may differ from the window's: pictures keep the depth the game draws in.
SDL_Surface* DisplayFormat(SDL_Surface* picture);

// Opens joystick 0 (null when there is no pad, which callers may ignore) and decides, once,
// whether the keyboard plays as the pad: on the handheld when no pad is present, on a desktop
// always. Call it after SDL_Init with the joystick flag.
SDL_Joystick* OpenPad();
bool KeyboardIsPad();

// Opens the mixer with the handheld's parameters; 0 on success, negative on failure.
int OpenAudio();

// Changes to SystemMenuDir and executes SystemMenuPath in place of this program, through the
// system seam. Returns only when the exec failed.
void ReturnToSystemMenu();

// ---- The one way in for events ----

// How a game takes its events: polling, or waiting until one comes (SDL sleeps meanwhile).
enum class EventWait { Poll, Wait };

// The game's next event: SDL_PollEvent or SDL_WaitEvent, then the keyboard as the pad (see
// OpenPad) and on a desktop its mapping (desktop pads as the handheld's codes; F11 toggles
// full screen and reaches no game). False when polling finds none, or when waiting fails.
// During a replay the events come from the recording, each at the frame or tick it was taken.
bool NextEvent(SDL_Event* event, EventWait how);
