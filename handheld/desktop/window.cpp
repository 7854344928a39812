// The screen: the handheld's own video mode, or on a desktop a 320x240 frame shown scaled
// in a window (nearest neighbour, converted to the window's format on the way) or full screen.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <type_traits>
#include <utility>

#include "backend.h"
#include "desktop.h"
#include "handheld.h"
#include "installed_game.h"
#include "oversize_note.h"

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
  const std::string note =
      OversizeNote(desktop.windowScale, desktop.displayWidth, desktop.displayHeight);
  if (!note.empty()) fprintf(stderr, "%s\n", note.c_str());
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

// A pixel of a 24-bit window: its three bytes in the machine's byte order.
struct Pixel24 {
  Uint8 bytes[3];
  explicit Pixel24(Uint32 pixel) {
    const bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    bytes[0] = static_cast<Uint8>(little ? pixel : pixel >> 16);
    bytes[1] = static_cast<Uint8>(pixel >> 8);
    bytes[2] = static_cast<Uint8>(little ? pixel >> 16 : pixel);
  }
};
static_assert(sizeof(Pixel24) == 3, "a 24-bit pixel is three bytes");

// Four pixels of a 32-bit window in one vector register where the machine has them, so that
// four frame pixels are converted together and spread with a few shuffles and wide stores.
typedef Uint32 Quad __attribute__((vector_size(16)));

// The conversions of frame pixels to window pixels, one pixel at a time or four.
struct ByValue {  // a 16-bit frame: one lookup
  const Uint32* table;
  Uint32 operator()(Uint16 pixel) const { return table[pixel]; }
  Quad Four(const Uint16* in) const {
    return Quad{table[in[0]], table[in[1]], table[in[2]], table[in[3]]};
  }
};

struct KeepColourBits {  // a 32-bit frame in the window's colour masks
  Uint32 colourBits, alpha;
  Uint32 operator()(Uint32 pixel) const { return (pixel & colourBits) | alpha; }
  Quad Four(const Uint32* in) const {
    Quad four;
    memcpy(&four, in, sizeof four);
    return (four & colourBits) | alpha;
  }
};

struct ByChannel {  // any other 32-bit frame: a table per colour channel
  const Uint32 *red, *green, *blue;
  Uint32 rMask, gMask, bMask;
  int rShift, gShift, bShift;
  Uint32 operator()(Uint32 p) const {
    return red[(p & rMask) >> rShift] | green[(p & gMask) >> gShift] | blue[(p & bMask) >> bShift];
  }
  Quad Four(const Uint32* in) const {
    return Quad{(*this)(in[0]), (*this)(in[1]), (*this)(in[2]), (*this)(in[3])};
  }
};

// Writes one frame row converted into a window row, each pixel `scale` times. Scale is the
// scale when known at compile time (0: `scale` at run time), so the copies unroll.
template <int Scale, typename Out, typename In, typename Convert>
void WidenRow(const In* in, int width, Out* out, int scale, const Convert& convert) {
  const int times = Scale ? Scale : scale;
  for (int i = 0; i < width; ++i) {
    const Out pixel(static_cast<Out>(convert(in[i])));
    for (int k = 0; k < times; ++k) out[k] = pixel;
    out += times;
  }
}

// Part `Part` of four frame pixels each written `Scale` times: window pixel j of the group
// is frame pixel j / Scale.
template <int Scale, int Part>
Quad Spread(Quad four) {
  return __builtin_shufflevector(four, four, (Part * 4) / Scale, (Part * 4 + 1) / Scale,
                                 (Part * 4 + 2) / Scale, (Part * 4 + 3) / Scale);
}

void StoreQuad(Uint32* out, Quad four) { memcpy(out, &four, sizeof four); }

template <int Scale, int... Parts>
void StoreSpread(Uint32* out, Quad four, std::integer_sequence<int, Parts...>) {
  (StoreQuad(out + Parts * 4, Spread<Scale, Parts>(four)), ...);
}

// WidenRow into a 32-bit window at a scale known at compile time, four frame pixels at a time.
template <int Scale, typename In, typename Convert>
void WidenRowInQuads(const In* in, int width, Uint32* out, const Convert& convert) {
  const int groups = width / 4;
  for (int i = 0; i < groups; ++i, in += 4, out += 4 * Scale) {
    const Quad four = convert.Four(in);
    StoreSpread<Scale>(out, four, std::make_integer_sequence<int, Scale>());
  }
  WidenRow<Scale>(in, width % 4, out, Scale, convert);
}

// The widening chosen for the window's pixel size and the scale.
template <int Scale, typename Out, typename In, typename Convert>
void WidenRowAt(const In* in, int width, Out* out, int scale, const Convert& convert) {
  if constexpr (Scale > 0 && std::is_same_v<Out, Uint32>) {
    WidenRowInQuads<Scale>(in, width, out, convert);
  } else {
    WidenRow<Scale>(in, width, out, scale, convert);
  }
}

// Each frame row widened once into the window; the rows below it are copies of that row.
template <typename Out, typename In, typename Convert>
void ScaleRows(SDL_Surface* frame, SDL_Surface* window, int scale, int x, int y,
               const Convert& convert) {
  const size_t rowBytes = sizeof(Out) * frame->w * scale;
  for (int row = 0; row < frame->h; ++row) {
    const In* in =
        reinterpret_cast<const In*>(static_cast<const Uint8*>(frame->pixels) + row * frame->pitch);
    Uint8* first =
        static_cast<Uint8*>(window->pixels) + (y + row * scale) * window->pitch + x * sizeof(Out);
    Out* out = reinterpret_cast<Out*>(first);
    switch (scale) {
      case 1: WidenRowAt<1>(in, frame->w, out, scale, convert); break;
      case 2: WidenRowAt<2>(in, frame->w, out, scale, convert); break;
      case 3: WidenRowAt<3>(in, frame->w, out, scale, convert); break;
      case 4: WidenRowAt<4>(in, frame->w, out, scale, convert); break;
      default: WidenRowAt<0>(in, frame->w, out, scale, convert); break;
    }
    for (int copy = 1; copy < scale; ++copy) memcpy(first + copy * window->pitch, first, rowBytes);
  }
}

// The frame's conversion chosen once for its format, then the rows in the window's pixel size.
template <typename Out>
void ScaleInto(const PixelConverter& c, SDL_Surface* frame, SDL_Surface* window, int scale, int x,
               int y) {
  if (frame->format->BytesPerPixel == 2) {
    ScaleRows<Out, Uint16>(frame, window, scale, x, y, ByValue{c.byValue.data()});
  } else if (c.masksOnly) {
    ScaleRows<Out, Uint32>(frame, window, scale, x, y, KeepColourBits{c.colourBits, c.alpha});
  } else {
    const SDL_PixelFormat& in = *frame->format;
    const ByChannel convert = {c.red.data(), c.green.data(), c.blue.data(), in.Rmask, in.Gmask,
                               in.Bmask,     in.Rshift,      in.Gshift,     in.Bshift};
    ScaleRows<Out, Uint32>(frame, window, scale, x, y, convert);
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
  if (from->BytesPerPixel == 2) {
    // Every 16-bit value through the channel tables once, so a pixel costs one lookup.
    c.byValue.resize(1 << 16);
    for (Uint32 p = 0; p < c.byValue.size(); ++p) {
      c.byValue[p] = c.red[(p & from->Rmask) >> from->Rshift] |
                     c.green[(p & from->Gmask) >> from->Gshift] |
                     c.blue[(p & from->Bmask) >> from->Bshift];
    }
  } else if (from->Rmask == to->Rmask && from->Gmask == to->Gmask && from->Bmask == to->Bmask) {
    // The same channels: converting keeps a pixel's colour bits and adds the window's alpha.
    c.masksOnly = true;
    c.colourBits = from->Rmask | from->Gmask | from->Bmask;
    c.alpha = alpha;
  }
  return c;
}

void ScaleFrame(const PixelConverter& converter, SDL_Surface* frame, SDL_Surface* window, int scale,
                int x, int y) {
  switch (window->format->BytesPerPixel) {
    case 2: ScaleInto<Uint16>(converter, frame, window, scale, x, y); break;
    case 3: ScaleInto<Pixel24>(converter, frame, window, scale, x, y); break;
    case 4: ScaleInto<Uint32>(converter, frame, window, scale, x, y); break;
    default: break;
  }
}

SDL_Surface* OpenScreen(int bitsPerPixel, Uint32 videoFlags) {
  if (UnderDummyVideo()) {
    desktop.scaled = false;
    return SDL_SetVideoMode(ScreenWidth, ScreenHeight, bitsPerPixel, videoFlags);
  }
  WatchForLostDisplay();  // after SDL's video start-up, which sets Xlib's handlers its own way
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
