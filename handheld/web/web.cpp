// The web page's back-end: the game draws into SDL's own 320x240 video surface (the dummy
// video driver), and each presented frame goes to the page's canvas as RGBA pixels; the page's
// script hands in keys and Gamepad API changes as SDL events (see web/page/game.js), which the
// desktop's mapping turns into the handheld's codes (desktop/desktop_pad.cpp, with the hooks of
// backend.h). The command line (--replay FILE --check) is the desktop's (desktop/options.cpp).
#include <emscripten.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "backend.h"
#include "desktop.h"
#include "glibc_random.h"
#include "handheld.h"

namespace {

// SDL's dummy video driver holds the page's screen; SDL takes it only when asked by name,
// before the game's SDL_Init.
const bool dummyVideoChosen = setenv("SDL_VIDEODRIVER", "dummy", 1) == 0;

// The umask of a program started from a shell. emscripten's C library starts with 0777, which
// would make a file created with the mode 0666 & ~umask (cargohopper's score table) readable
// by no one: not by the game, nor by the page that keeps it.
const mode_t shellUmask = (umask(022), 022);

SDL_Surface* screen = nullptr;
std::vector<Uint32> rgba;     // the frame as the canvas takes it: R, G, B, A bytes
std::vector<Uint32> palette;  // a 16-bit screen's RGBA value of every pixel value

// The RGBA value of a pixel, as SDL_GetRGB reads it, opaque.
Uint32 ToRgba(Uint32 pixel, const SDL_PixelFormat* format) {
  Uint8 r, g, b;
  SDL_GetRGB(pixel, const_cast<SDL_PixelFormat*>(format), &r, &g, &b);
  return r | g << 8 | b << 16 | 0xFF000000u;
}

}  // namespace

// The canvas of the page's Module, 320x240; the page scales it.
EM_JS(void, PutFrameOnCanvas, (const Uint32* pixels, int width, int height), {
  const canvas = Module["canvas"];
  if (!canvas) return;
  const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
  canvas.getContext("2d").putImageData(new ImageData(bytes, width, height), 0, 0);
  if (Module["onFrame"]) Module["onFrame"]();
});

// The page picks the scale that fits; a --scale is taken and has no effect.
int ParseScale(const char*) { return 1; }
void SetScaleOption(int) {}
void SetWindowTitle(const char*) {}

SDL_Surface* OpenScreen(int bitsPerPixel, Uint32 videoFlags) {
  screen = SDL_SetVideoMode(ScreenWidth, ScreenHeight, bitsPerPixel, videoFlags & ~SDL_FULLSCREEN);
  // The page's pad has no SDL joystick behind it: its events, numbered as a desktop pad's
  // buttons, are mapped from the start (desktop/desktop_pad.cpp).
  StartDesktopPad(DefaultPadLayout());
  rgba.assign(ScreenWidth * ScreenHeight, 0);
  palette.clear();
  if (screen && screen->format->BytesPerPixel == 2) {
    palette.resize(65536);
    for (Uint32 value = 0; value < 65536; ++value) palette[value] = ToRgba(value, screen->format);
  }
  return screen;
}

int PresentScreen(SDL_Surface* frame) {
  if (!frame || frame != screen) {
    const int flipped = SDL_Flip(frame);
    FramePresented(frame);
    return flipped;
  }
  if (SDL_MUSTLOCK(frame) && SDL_LockSurface(frame) < 0) return -1;
  Uint32* out = rgba.data();
  for (int y = 0; y < frame->h; ++y) {
    const Uint8* row = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
    if (frame->format->BytesPerPixel == 2) {
      const Uint16* in = reinterpret_cast<const Uint16*>(row);
      for (int x = 0; x < frame->w; ++x) *out++ = palette[in[x]];
    } else {
      const Uint32* in = reinterpret_cast<const Uint32*>(row);
      for (int x = 0; x < frame->w; ++x) *out++ = ToRgba(in[x], frame->format);
    }
  }
  if (SDL_MUSTLOCK(frame)) SDL_UnlockSurface(frame);
  PutFrameOnCanvas(rgba.data(), frame->w, frame->h);
  FramePresented(frame);
  return 0;
}

void PresentScreenRect(SDL_Surface* frame, Sint32, Sint32, Uint32, Uint32) { PresentScreen(frame); }

SDL_Surface* DisplayFormat(SDL_Surface* picture) { return SDL_DisplayFormat(picture); }

bool ToggleFullScreen() { return false; }

WindowLayout CurrentWindowLayout() { return WindowLayout{}; }

// The C library's rand() and srand() as the GNU C library draws them: the games' recordings,
// and the games themselves, draw the same numbers after the same seed as on a desktop.
namespace {
GlibcRandom randomState = [] {
  GlibcRandom random;
  GlibcRandomSeed(&random, 1);
  return random;
}();
}  // namespace

extern "C" void srand(unsigned seed) { GlibcRandomSeed(&randomState, seed); }
extern "C" int rand() { return GlibcRandomNext(&randomState); }

// ---- What the page's script calls ----

extern "C" {

// A key pressed (down 1) or released (0), as its SDL key symbol.
EMSCRIPTEN_KEEPALIVE void HandheldWebKey(int down, int sym) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.type = event.type;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = static_cast<SDLKey>(sym);
  SDL_PushEvent(&event);
}

// A pad's button, in the numbering of a desktop pad (see DefaultPadLayout).
EMSCRIPTEN_KEEPALIVE void HandheldWebPadButton(int button, int down) {
  SDL_Event event{};
  event.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
  event.jbutton.type = event.type;
  event.jbutton.which = 0;
  event.jbutton.button = static_cast<Uint8>(button);
  event.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&event);
}

// A pad's stick axis 0 (x) or 1 (y), -32768..32767.
EMSCRIPTEN_KEEPALIVE void HandheldWebPadAxis(int axis, int value) {
  SDL_Event event{};
  event.type = SDL_JOYAXISMOTION;
  event.jaxis.type = event.type;
  event.jaxis.which = 0;
  event.jaxis.axis = static_cast<Uint8>(axis);
  event.jaxis.value = static_cast<Sint16>(value);
  SDL_PushEvent(&event);
}

// A pad's cross, as SDL's hat bits (SDL_HAT_UP ...).
EMSCRIPTEN_KEEPALIVE void HandheldWebPadHat(int bits) {
  SDL_Event event{};
  event.type = SDL_JOYHATMOTION;
  event.jhat.type = event.type;
  event.jhat.which = 0;
  event.jhat.hat = 0;
  event.jhat.value = static_cast<Uint8>(bits);
  SDL_PushEvent(&event);
}

}  // extern "C"
