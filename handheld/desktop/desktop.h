// The desktop back-end's own parts: the scaled window and full screen, and desktop pads mapped
// onto the handheld's codes. Private to handheld: games never see them; its tests and the test
// harness's window helpers do.
#pragma once

#include <SDL/SDL.h>

#include <string>
#include <vector>

// ---- The window ----

// The window's scale: `--scale N` on the command line, else this environment variable, else
// the largest that fits in two thirds of the display. Full screen (F11) fits the display.
constexpr const char* ScaleVariable = "HANDHELD_SCALE";
constexpr int MaxScale = 16;

// A scale from text: a whole number from 1 to MaxScale, else 0.
int ParseScale(const char* text);
// The largest whole scale (at least 1) at which the handheld's screen fits the area.
int ScaleToFit(int areaWidth, int areaHeight);
// The default window scale on a display of this size: fits in two thirds of it.
int DefaultWindowScale(int displayWidth, int displayHeight);
// `--scale`'s value, read by TakeDesktopOptions (0: none given), and the window's title.
void SetScaleOption(int scale);
void SetWindowTitle(const char* title);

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

// From now on, a lost X display ends the program with one line on standard error (status 1)
// instead of Xlib's exit through the exit handlers.
void WatchForLostDisplay();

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

// ---- Desktop pads ----

// Joystick 0 on a desktop reports its stick as a hat and two axes, and its own button numbers;
// a layout names the pad code of each button. Default: 0-7 are A, B, X, Y, L, R, SELECT, START
// and 9 (most pads' left stick press) is ENTER. This environment variable gives another, as pad
// names by button number separated by commas, an empty entry for a button that does nothing,
// e.g. "B,A,Y,X,L,R,SELECT,START,,ENTER".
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
// turns them into the handheld's. OpenPad starts it when it opens a pad; tests start and stop
// it around pushed events.
void StartDesktopPad(const PadLayout& layout);
void StopDesktopPad();

// The desktop's events as the game should see them (the back-end's mapping in NextEvent).
// Returns false when the event reaches no game: F11 (which toggles full screen) and pad motion
// that changes no direction. With a desktop pad started, its buttons become their layout's pad
// codes, and its hat and first two axes the stick's eight codes, each change a release of the
// old code and a press of the new one (the press queued behind). Everything else is left as
// it is.
bool DesktopEventToPadEvent(SDL_Event* event);
