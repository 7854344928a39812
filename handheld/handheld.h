// The GP2X platform layer shared by the three games: pad codes, the keyboard in place of a
// missing pad, fixed screen and audio parameters, opening the devices, handing the handheld
// back to its system menu, and the small surface and data-file helpers every game needs.
#pragma once

#include <SDL/SDL.h>

#include <functional>
#include <string>
#include <vector>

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

// 1 in the build for the handheld itself (the ARM cross build's default), 0 in a desktop
// build: the one switch between the two (HANDHELD_BUILD in handheld/CMakeLists.txt).
#ifndef HANDHELD_BUILD
#define HANDHELD_BUILD 0
#endif
constexpr bool HandheldBuild = HANDHELD_BUILD != 0;

// Desktop keyboard stand-in for the pad; unknown keys give ENTER. Used for press and release.
PadButton KeyToPadButton(int keySym);

// How many pads SDL sees (default SDL_NumJoysticks). Tests replace it to play on a machine
// with or without a pad.
extern int (*countPads)();

// True when the keyboard plays as the pad: on the handheld when no pad is present, on a desktop
// always. Asked once at start-up, after SDL_Init with the joystick flag.
bool KeyboardReplacesPad();

// When `keyboardReplacesPad`, rewrites a key press or release into the press or release of
// joystick 0's button KeyToPadButton(sym), so the game handles it as that pad event. Every
// other event, and every event when a pad is present, is left as it is.
void KeyEventToPadEvent(SDL_Event* event, bool keyboardReplacesPad);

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

// Opens joystick 0; null when there is no pad, which callers may ignore. On a desktop an
// opened pad is a desktop pad (see DesktopEventToPadEvent).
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

// ---- The desktop player: scaled window, full screen, desktop pads ----
// All of it acts in a desktop build only; the handheld build runs every game as on the device.

// True in a desktop build. For tests, which expect one path or the other; games never ask.
bool IsDesktopBuild();

// The window's scale: `--scale N` on the command line, else this environment variable, else
// the largest that fits in two thirds of the display. Full screen (F11) fits the display.
constexpr const char* ScaleVariable = "HANDHELD_SCALE";
constexpr int MaxScale = 16;

// Reads `--scale N` (or `--scale=N`) from the game's command line and keeps the window's
// title; the first call in main. A bad scale is named in one line and the default is used.
void TakeDesktopOptions(int argc, char** argv, const char* windowTitle);

// A scale from text: a whole number from 1 to MaxScale, else 0.
int ParseScale(const char* text);
// The largest whole scale (at least 1) at which the handheld's screen fits the area.
int ScaleToFit(int areaWidth, int areaHeight);
// The default window scale on a display of this size: fits in two thirds of it.
int DefaultWindowScale(int displayWidth, int displayHeight);

// Converts pixels of one true-colour format to another, exactly as SDL_GetRGB then
// SDL_MapRGB would. Made once per window mode, so a pixel costs little: a 16-bit pixel is one
// lookup; a 32-bit pixel in the window's colour masks keeps its colour bits; any other takes
// a table per colour channel.
struct PixelConverter {
  const SDL_PixelFormat* from = nullptr;
  std::vector<Uint32> red, green, blue;  // window pixel bits by the source channel's value
  std::vector<Uint32> byValue;           // 16-bit sources: the window pixel of every value
  bool masksOnly = false;                // 32-bit sources with the window's colour masks:
  Uint32 colourBits = 0, alpha = 0;      // the pixel's colour bits, then the window's alpha
};
PixelConverter MakePixelConverter(const SDL_PixelFormat* from, const SDL_PixelFormat* to);

// Copies `frame` into `window` with its top left at (x, y), each pixel as a `scale` x `scale`
// square (nearest neighbour), converting to the window's format in the same pass. The frame
// must lie inside the window; the window may be 2, 3 or 4 bytes a pixel.
void ScaleFrame(const PixelConverter& converter, SDL_Surface* frame, SDL_Surface* window, int scale,
                int x, int y);

// Full screen on and off (F11): the frame at the largest whole scale that fits, centred on
// black; off again, the window at its scale. False when the new mode could not be set (the
// old one is kept then).
bool ToggleFullScreen();
// The window's state, for tests: the scale, where the frame lies, and full screen or not.
struct WindowLayout {
  int scale = 1;
  int x = 0, y = 0;
  bool fullScreen = false;
};
WindowLayout CurrentWindowLayout();

// Desktop pads. Joystick 0 on a desktop reports its stick as a hat and two axes, and its own
// button numbers; a layout names the pad code of each button. Default: 0-7 are A, B, X, Y,
// L, R, SELECT, START and 9 (most pads' left stick press) is ENTER. This environment
// variable gives another, as pad names by button number separated by commas, an empty
// entry for a button that does nothing, e.g. "B,A,Y,X,L,R,SELECT,START,,ENTER".
constexpr const char* PadLayoutVariable = "HANDHELD_PAD_BUTTONS";
constexpr int DesktopPadButtons = 32;
constexpr int NoPadButton = -1;
constexpr int StickDeadZone = 32768 / 3;  // axis values nearer the centre count as centred
struct PadLayout {
  int padButton[DesktopPadButtons];  // a PadButton, or NoPadButton
};
PadLayout DefaultPadLayout();
// False, with the reason in one line in `error`, when the text names an unknown button.
bool ParsePadLayout(const char* text, PadLayout* layout, std::string* error);

// The stick code for a direction (-1, 0 or 1 on each axis, y down), NoPadButton for centre.
int StickCode(int x, int y);

// While started, events of joystick 0 come from a desktop pad and DesktopEventToPadEvent
// turns them into the handheld's. OpenPad starts it when a desktop build opens a pad;
// tests start and stop it around pushed events.
void StartDesktopPad(const PadLayout& layout);
void StopDesktopPad();

// The desktop's events as the game should see them, in the game's event pass before it looks
// at the event. Returns false when the event reaches no game: F11 (which toggles full screen)
// and pad motion that changes no direction. With a desktop pad started, its buttons become
// their layout's pad codes, and its hat and first two axes the stick's eight codes, each
// change a release of the old code and a press of the new one (the press queued behind).
// Everything else, and all on the handheld, is left as it is.
bool DesktopEventToPadEvent(SDL_Event* event);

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

// ---- Surfaces: what every game's drawing and freeing needs ----

// Blits the whole picture with its top-left corner at (x, y); the target clips. A null picture
// draws nothing.
void BlitAt(SDL_Surface* picture, SDL_Surface* target, int x, int y);

// Frees the surface (null is fine) and nulls the pointer, so it is never freed twice.
void ReleaseSurface(SDL_Surface** surface);

// The raw value of pixel (x, y), which must lie inside the surface; the caller locks a surface
// that needs it. 1, 2 and 4 bytes are read as one number (unaligned rows are fine), 3 bytes in
// the order SDL writes them on this machine; other depths give 0.
Uint32 PixelValue(const SDL_Surface* surface, int x, int y);

// ---- The start-up check of a game's data files ----

// One file the game cannot run without, and the test of whether it can be used: null when it
// can, else a short reason.
struct NeededFile {
  std::string path;
  std::function<const char*()> problem;
};

// Tests the files in the table's order and calls `report` for each one that cannot be used, or
// for the first only when `firstOnly`. True when every file can be used.
bool CheckNeededFiles(const std::vector<NeededFile>& files, bool firstOnly,
                      void (*report)(const char* path, const char* why));

// True when the mixer has an open audio device (none without a sound card).
bool MixerIsOpen();

// Whether a sound file can be played: with an open mixer, whether the mixer loads it; without
// one (which loads nothing), whether SDL reads it as a WAV. Null when it can, else a short
// reason; a null `file` (one that could not be opened) is "missing or unreadable". Closes the
// file.
const char* SoundProblem(SDL_RWops* file);
