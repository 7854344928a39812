// The screen: the handheld's own video mode, or on a desktop a 320x240 frame shown scaled
// in a window (nearest neighbour, converted to the window's format on the way) or full screen.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "backend.h"
#include "desktop.h"
#include "handheld.h"

namespace {

// What the desktop window shows. The frame is the surface the game draws into; the window
// surface is replaced at every mode change.
struct DesktopWindow {
  bool scaled = false;  // false: the game draws into the video surface, as on the handheld
  SDL_Surface* frame = nullptr;
  SDL_Surface* window = nullptr;
  int windowScale = 1;
  int displayWidth = 0, displayHeight = 0;  // the desktop's size before the first mode
  WindowLayout layout;
  PixelConverter converter;
};

DesktopWindow desktop;
// The tick thread of a game may present while the main thread toggles full screen.
std::mutex windowMutex;

int scaleOption = 0;  // from the command line; 0: none
const char* windowTitle = nullptr;

bool UnderDummyVideo() {
  char name[32];
  return !SDL_VideoDriverName(name, sizeof name) || strcmp(name, "dummy") == 0;
}

int ChosenWindowScale() {
  if (scaleOption) return scaleOption;
  const char* fromEnvironment = getenv(ScaleVariable);
  if (fromEnvironment && *fromEnvironment) {
    if (const int scale = ParseScale(fromEnvironment)) return scale;
    fprintf(stderr, "%s=%s is not a whole number from 1 to %d: using the default scale\n",
            ScaleVariable, fromEnvironment, MaxScale);
  }
  return DefaultWindowScale(desktop.displayWidth, desktop.displayHeight);
}

// Sets the video mode for the current layout at the display's own depth; the caller holds
// windowMutex.
bool SetWindowMode(bool fullScreen) {
  int width = ScreenWidth * desktop.windowScale, height = ScreenHeight * desktop.windowScale;
  int scale = desktop.windowScale;
  if (fullScreen && desktop.displayWidth > 0 && desktop.displayHeight > 0) {
    width = desktop.displayWidth;
    height = desktop.displayHeight;
    scale = ScaleToFit(width, height);
  }
  const Uint32 flags = SDL_SWSURFACE | (fullScreen ? SDL_FULLSCREEN : 0);
  SDL_Surface* window = SDL_SetVideoMode(width, height, 0, flags);
  if (!window) return false;
  if (window->format->BytesPerPixel < 2) {
    // A palette display: SDL converts from a true-colour surface of its own.
    window = SDL_SetVideoMode(width, height, 32, flags);
    if (!window) return false;
  }
  desktop.window = window;
  desktop.layout = {scale, (window->w - ScreenWidth * scale) / 2,
                    (window->h - ScreenHeight * scale) / 2, fullScreen};
  SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
  if (desktop.frame) desktop.converter = MakePixelConverter(desktop.frame->format, window->format);
  if (windowTitle) SDL_WM_SetCaption(windowTitle, windowTitle);
  return true;
}

SDL_Surface* OpenDesktopScreen(int bitsPerPixel, Uint32 videoFlags) {
  std::lock_guard<std::mutex> lock(windowMutex);
  if (desktop.frame) SDL_FreeSurface(desktop.frame);
  desktop = DesktopWindow{};
  // Before the first video mode SDL reports the desktop's own size.
  if (const SDL_VideoInfo* info = SDL_GetVideoInfo()) {
    if (!desktop.displayWidth) {
      desktop.displayWidth = info->current_w;
      desktop.displayHeight = info->current_h;
    }
  }
  desktop.windowScale = ChosenWindowScale();
  const bool is32 = bitsPerPixel > 16;
  desktop.frame = SDL_CreateRGBSurface(SDL_SWSURFACE, ScreenWidth, ScreenHeight, is32 ? 32 : 16,
                                       is32 ? 0xFF0000 : 0xF800, is32 ? 0x00FF00 : 0x07E0,
                                       is32 ? 0x0000FF : 0x001F, 0);
  if (!desktop.frame) return nullptr;
  if (!SetWindowMode((videoFlags & SDL_FULLSCREEN) != 0)) {
    SDL_FreeSurface(desktop.frame);
    desktop.frame = nullptr;
    return nullptr;
  }
  desktop.scaled = true;
  return desktop.frame;
}

// The caller holds windowMutex.
void ShowFrame() {
  SDL_Surface* window = desktop.window;
  const WindowLayout& at = desktop.layout;
  if (SDL_MUSTLOCK(window) && SDL_LockSurface(window) < 0) return;
  ScaleFrame(desktop.converter, desktop.frame, window, at.scale, at.x, at.y);
  if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
  SDL_UpdateRect(window, at.x, at.y, ScreenWidth * at.scale, ScreenHeight * at.scale);
}

// Writes one converted pixel `count` times from `out` on, in the window's pixel size.
template <int Bytes>
Uint8* PutPixels(Uint8* out, Uint32 pixel, int count) {
  for (int i = 0; i < count; ++i, out += Bytes) {
    if constexpr (Bytes == 2) {
      const Uint16 value = static_cast<Uint16>(pixel);
      memcpy(out, &value, 2);
    } else if constexpr (Bytes == 4) {
      memcpy(out, &pixel, 4);
    } else {
      // A 24-bit pixel's bytes lie in the machine's byte order.
      const bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
      out[0] = static_cast<Uint8>(little ? pixel : pixel >> 16);
      out[1] = static_cast<Uint8>(pixel >> 8);
      out[2] = static_cast<Uint8>(little ? pixel >> 16 : pixel);
    }
  }
  return out;
}

template <int Bytes>
void ScaleRows(const PixelConverter& c, SDL_Surface* frame, SDL_Surface* window, int scale, int x,
               int y) {
  const SDL_PixelFormat* in = frame->format;
  const int inBytes = in->BytesPerPixel;
  const size_t rowBytes = static_cast<size_t>(frame->w) * scale * Bytes;
  for (int row = 0; row < frame->h; ++row) {
    const Uint8* source = static_cast<const Uint8*>(frame->pixels) + row * frame->pitch;
    Uint8* first =
        static_cast<Uint8*>(window->pixels) + (y + row * scale) * window->pitch + x * Bytes;
    Uint8* out = first;
    for (int column = 0; column < frame->w; ++column, source += inBytes) {
      Uint32 pixel = 0;
      if (inBytes == 2) {
        Uint16 value;
        memcpy(&value, source, 2);
        pixel = value;
      } else {
        memcpy(&pixel, source, 4);
      }
      const Uint32 converted = c.red[(pixel & in->Rmask) >> in->Rshift] |
                               c.green[(pixel & in->Gmask) >> in->Gshift] |
                               c.blue[(pixel & in->Bmask) >> in->Bshift];
      out = PutPixels<Bytes>(out, converted, scale);
    }
    for (int copy = 1; copy < scale; ++copy) memcpy(first + copy * window->pitch, first, rowBytes);
  }
}

}  // namespace

int ParseScale(const char* text) {
  if (!text || *text < '1' || *text > '9') return 0;
  char* end = nullptr;
  const long scale = strtol(text, &end, 10);
  if (*end != '\0' || scale < 1 || scale > MaxScale) return 0;
  return static_cast<int>(scale);
}

int ScaleToFit(int areaWidth, int areaHeight) {
  const int scale = std::min(areaWidth / ScreenWidth, areaHeight / ScreenHeight);
  return std::max(1, std::min(scale, MaxScale));
}

int DefaultWindowScale(int displayWidth, int displayHeight) {
  return ScaleToFit(displayWidth * 2 / 3, displayHeight * 2 / 3);
}

void SetScaleOption(int scale) { scaleOption = scale; }

void SetWindowTitle(const char* title) { windowTitle = title; }

PixelConverter MakePixelConverter(const SDL_PixelFormat* from, const SDL_PixelFormat* to) {
  PixelConverter c;
  c.from = from;
  // Each table holds every value the source channel can have (at most 8 bits).
  c.red.resize((from->Rmask >> from->Rshift) + 1);
  c.green.resize((from->Gmask >> from->Gshift) + 1);
  c.blue.resize((from->Bmask >> from->Bshift) + 1);
  const Uint32 alpha = to->Amask;
  Uint8 r, g, b;
  for (Uint32 v = 0; v < c.red.size(); ++v) {
    SDL_GetRGB(v << from->Rshift, const_cast<SDL_PixelFormat*>(from), &r, &g, &b);
    c.red[v] = SDL_MapRGB(const_cast<SDL_PixelFormat*>(to), r, 0, 0) & ~alpha;
  }
  for (Uint32 v = 0; v < c.green.size(); ++v) {
    SDL_GetRGB(v << from->Gshift, const_cast<SDL_PixelFormat*>(from), &r, &g, &b);
    c.green[v] = SDL_MapRGB(const_cast<SDL_PixelFormat*>(to), 0, g, 0) & ~alpha;
  }
  for (Uint32 v = 0; v < c.blue.size(); ++v) {
    SDL_GetRGB(v << from->Bshift, const_cast<SDL_PixelFormat*>(from), &r, &g, &b);
    c.blue[v] = SDL_MapRGB(const_cast<SDL_PixelFormat*>(to), 0, 0, b) | alpha;
  }
  return c;
}

void ScaleFrame(const PixelConverter& converter, SDL_Surface* frame, SDL_Surface* window, int scale,
                int x, int y) {
  switch (window->format->BytesPerPixel) {
    case 2: ScaleRows<2>(converter, frame, window, scale, x, y); break;
    case 3: ScaleRows<3>(converter, frame, window, scale, x, y); break;
    case 4: ScaleRows<4>(converter, frame, window, scale, x, y); break;
    default: break;
  }
}

SDL_Surface* OpenScreen(int bitsPerPixel, Uint32 videoFlags) {
  if (UnderDummyVideo()) {
    desktop.scaled = false;
    return SDL_SetVideoMode(ScreenWidth, ScreenHeight, bitsPerPixel, videoFlags);
  }
  return OpenDesktopScreen(bitsPerPixel, videoFlags);
}

int PresentScreen(SDL_Surface* screen) {
  if (desktop.scaled && screen == desktop.frame) {
    {
      std::lock_guard<std::mutex> lock(windowMutex);
      ShowFrame();
    }
    FramePresented(screen);
    return 0;
  }
  const int flipped = SDL_Flip(screen);
  FramePresented(screen);
  return flipped;
}

void PresentScreenRect(SDL_Surface* screen, Sint32 x, Sint32 y, Uint32 w, Uint32 h) {
  if (desktop.scaled && screen == desktop.frame) {
    {
      std::lock_guard<std::mutex> lock(windowMutex);
      ShowFrame();
    }
    FramePresented(screen);
    return;
  }
  SDL_UpdateRect(screen, x, y, w, h);
  FramePresented(screen);
}

SDL_Surface* DisplayFormat(SDL_Surface* picture) {
  if (!desktop.scaled) return SDL_DisplayFormat(picture);
  return SDL_ConvertSurface(picture, desktop.frame->format, SDL_SWSURFACE);
}

bool ToggleFullScreen() {
  std::lock_guard<std::mutex> lock(windowMutex);
  if (!desktop.scaled) return false;
  const bool wasFullScreen = desktop.layout.fullScreen;
  if (!SetWindowMode(!wasFullScreen)) {
    SetWindowMode(wasFullScreen);
    return false;
  }
  ShowFrame();
  return true;
}

WindowLayout CurrentWindowLayout() {
  std::lock_guard<std::mutex> lock(windowMutex);
  return desktop.scaled ? desktop.layout : WindowLayout{};
}
