// What every game test needs to drive a game headless: start SDL with a screen, push pad
// and keyboard events, play with or without a pad, read pixels back and save the screen for a
// person to look at. Tests run under SDL's dummy video and audio drivers (set by CTest for every
// test).
#pragma once

#include <SDL/SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "image_files.h"

// SDL_Init with video, audio, timer and joystick, then a ScreenWidth x ScreenHeight screen
// at the given depth and flags. Null (with SDL's reason printed) on failure.
SDL_Surface* StartSdlWithScreen(int bitsPerPixel, Uint32 videoFlags = 0);
void StopSdl();

// Queues a pad button event of joystick 0, as the handheld's pad would send it.
void PushPadEvent(int button, bool pressed);
inline void PressPad(int button) { PushPadEvent(button, true); }
inline void ReleasePad(int button) { PushPadEvent(button, false); }

// A keyboard event with the given SDL key symbol, and the same queued.
SDL_Event KeyEvent(SDLKey sym, bool pressed);
void PushKeyEvent(SDLKey sym, bool pressed);

// Queues SDL_QUIT, as closing the desktop window does.
void PushQuitEvent();

// While it lives, the games see `pads` pads (the system seam's pad count), whatever the
// machine has; it puts the previous count back when it goes.
class PadsPresent {
 public:
  explicit PadsPresent(int pads);
  ~PadsPresent();
  PadsPresent(const PadsPresent&) = delete;
  PadsPresent& operator=(const PadsPresent&) = delete;

 private:
  int (*previousCount_)();
  int previousPads_;
};

// While it lives, the environment variable `name` holds `value`; it puts back the earlier
// value, or unsets the variable again, when it goes.
class ScopedEnvironmentVariable {
 public:
  ScopedEnvironmentVariable(const char* name, const char* value);
  ~ScopedEnvironmentVariable();
  ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
  ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

 private:
  std::string name_;
  bool hadValue_;
  std::string previous_;
};

// The colour of one pixel of any surface (any depth, palette or true colour).
Rgb ReadRgb(SDL_Surface* surface, int x, int y);

// Whether the SDL 1.2 library running shows run-length encoding in a surface's flags: the
// classic one sets SDL_RLEACCELOK when a colour key asks for it (and SDL_RLEACCEL once
// encoded); sdl12-compat encodes inside SDL 2 and shows neither.
bool LibraryShowsRle();
// Every pixel's raw value, row by row: for comparing two surfaces of one format exactly.
std::vector<Uint32> RawPixels(SDL_Surface* surface);

// Writes the surface as an RGB PNG; a bare file name goes into the build's screenshots
// folder. Returns the path written, or an empty string on failure.
std::string SaveScreenshot(SDL_Surface* surface, const std::string& fileName);

// What the X server shows (the X11 video driver, under Xvfb), read with xwd: the game's
// window, or in full screen the whole screen. Empty when it cannot be read.
RgbImage ShownPicture(bool wholeScreen);
// How many pixels of `shown` differ from `frame` drawn `scale` times as large with its top
// left at (x, y), and, around it, from black; -1 for an empty picture.
int ScaledMismatches(const RgbImage& shown, SDL_Surface* frame, int scale, int x, int y);
// Presents `frame` (OpenScreen's surface) and looks, for up to ten seconds, until the screen
// shows it as the desktop window's layout says; the pixels that differ at the last look.
// These and the window looks below: desktop builds only.
int MismatchesShown(SDL_Surface* frame);

// How a game's desktop window looks to a test: full screen or not, its scale, and the size
// of the video surface it shows the frame in.
struct WindowLook {
  bool fullScreen;
  int scale, width, height;
};
// The two looks on the window tests' 1920x1080 display: the default window, three times the
// handheld's screen, and full screen at the largest whole scale.
constexpr WindowLook ScaledWindow = {false, 3, 960, 720};
constexpr WindowLook FullScreenLook = {true, 4, 1920, 1080};
WindowLook CurrentWindowLook();
// "window at scale 3, 960x720": what a test compares and prints.
std::string Describe(const WindowLook& look);

// What a forked child printed on its standard output (a pipe, so stdio buffers it fully)
// and its exit status; -1 when it did not exit normally.
struct ChildResult {
  std::string output;
  int exitStatus = -1;
};

// Runs `body` in a forked child and ends the child with exit(body()), so its exit handlers
// run and its streams are flushed. For code that execs or ends the process.
ChildResult RunInChild(const std::function<int()>& body);
