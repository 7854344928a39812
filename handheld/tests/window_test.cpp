// The desktop window's scale and its nearest-neighbour, format-converting copy of the frame;
// and that under SDL's dummy driver (and on the handheld) the screen is today's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "desktop.h"
#include "handheld.h"
#include "harness.h"
#include "oversize_note.h"
#include "surfaces.h"

TEST(WindowScale, ScaleFromTextIsAWholeNumberFromOneToTheMaximum) {
  const struct {
    const char* text;
    int scale;
  } cases[] = {{"1", 1},  {"3", 3},  {"16", 16}, {"0", 0},
               {"17", 0}, {"-2", 0}, {"2.5", 0}, {"3x", 0},
               {"", 0},   {" 2", 0}, {"+2", 0},  {"99999999999999999999", 0}};
  for (const auto& c : cases) EXPECT_EQ(ParseScale(c.text), c.scale) << "'" << c.text << "'";
  EXPECT_EQ(ParseScale(nullptr), 0);
}

// `<game> --keys` prints the game's one line of keys and ends there, before any window opens;
// every other option leaves the game to start.
TEST(DesktopOptions, KeysPrintsTheGamesKeysAndEndsTheProgram) {
  if (HandheldBuild) GTEST_SKIP() << "the handheld build takes no options";
  const struct {
    std::vector<const char*> args;
    std::string output;
    int status;
  } cases[] = {
      {{"game", "--keys"}, "4: A; 6: B\n", 0},
      {{"game", "--scale", "2", "--keys"}, "4: A; 6: B\n", 0},
      {{"game", "--scale", "2"}, "started\n", 3},
      {{"game", "keys"}, "started\n", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    const ChildResult child = RunInChild([&] {
      std::vector<char*> argv;
      for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
      TakeDesktopOptions(static_cast<int>(argv.size()), argv.data(), "Game", "4: A; 6: B");
      printf("started\n");
      return 3;
    });
    EXPECT_EQ(child.output, c.output);
    EXPECT_EQ(child.exitStatus, c.status);
  }
}

TEST(WindowScale, TheWindowFitsInTwoThirdsOfTheDisplayFullScreenInAllOfIt) {
  const struct {
    int width, height;
    int window, fullScreen;
  } cases[] = {
      {1920, 1080, 3, 4},  // two thirds: 1280x720
      {1280, 1024, 2, 4}, {2560, 1440, 4, 6}, {3840, 2160, 6, 9},
      {640, 480, 1, 2},   {320, 240, 1, 1},   {100, 100, 1, 1},  // never below 1
      {0, 0, 1, 1},                                              // size unknown
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DefaultWindowScale(c.width, c.height), c.window) << c.width << "x" << c.height;
    EXPECT_EQ(ScaleToFit(c.width, c.height), c.fullScreen) << c.width << "x" << c.height;
  }
}

namespace {

// A frame whose every pixel differs from its neighbours, in the games' two formats.
SDL_Surface* PatternFrame(int depth) {
  const bool is32 = depth == 32;
  SDL_Surface* frame =
      SDL_CreateRGBSurface(SDL_SWSURFACE, ScreenWidth, ScreenHeight, depth,
                           is32 ? 0xFF0000 : 0xF800, is32 ? 0xFF00 : 0x07E0, is32 ? 0xFF : 0x1F, 0);
  for (int y = 0; y < frame->h; ++y) {
    for (int x = 0; x < frame->w; ++x) {
      SDL_Rect dot = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
      SDL_FillRect(frame, &dot,
                   SDL_MapRGB(frame->format, static_cast<Uint8>(x * 7 + y),
                              static_cast<Uint8>(y * 5), static_cast<Uint8>((x ^ y) * 3)));
    }
  }
  return frame;
}

// A window surface of a display's format: 16-bit 565, 24-bit and 32-bit in either order.
SDL_Surface* WindowSurface(int width, int height, int depth, bool bgr) {
  Uint32 r = 0xF800, g = 0x07E0, b = 0x001F;
  if (depth > 16) {
    r = bgr ? 0x0000FF : 0xFF0000;
    g = 0x00FF00;
    b = bgr ? 0xFF0000 : 0x0000FF;
  }
  return SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, depth, r, g, b, 0);
}

}  // namespace

TEST(ScaleFrame, EveryWindowPixelIsItsFramePixelAndNothingElseIsTouched) {
  const struct {
    int frameDepth, windowDepth;
    bool bgr;
    int scale, x, y;
  } cases[] = {
      {16, 32, false, 3, 0, 0}, {16, 32, true, 2, 5, 7},  {16, 24, false, 3, 1, 2},
      {16, 16, false, 1, 0, 0}, {32, 32, false, 4, 3, 0}, {32, 24, true, 2, 0, 3},
      {32, 16, false, 3, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.frameDepth) + " to " + std::to_string(c.windowDepth) +
                 (c.bgr ? " BGR" : "") + " at scale " + std::to_string(c.scale));
    SDL_Surface* frame = PatternFrame(c.frameDepth);
    const int width = ScreenWidth * c.scale + c.x + 4, height = ScreenHeight * c.scale + c.y + 4;
    SDL_Surface* window = WindowSurface(width, height, c.windowDepth, c.bgr);
    const Uint32 border = SDL_MapRGB(window->format, 1, 254, 3);
    SDL_FillRect(window, nullptr, border);
    ScaleFrame(MakePixelConverter(frame->format, window->format), frame, window, c.scale, c.x, c.y);
    int wrong = 0;
    for (int y = 0; y < height && wrong < 5; ++y) {
      for (int x = 0; x < width && wrong < 5; ++x) {
        const int fx = x - c.x, fy = y - c.y;
        const bool inside =
            fx >= 0 && fy >= 0 && fx < ScreenWidth * c.scale && fy < ScreenHeight * c.scale;
        const Rgb expected = inside ? ReadRgb(frame, fx / c.scale, fy / c.scale)
                                    : ReadRgb(window, width - 1, height - 1);
        // In a 16-bit window a true-colour frame loses bits, as SDL's own conversion does.
        Uint8 r, g, b;
        SDL_GetRGB(SDL_MapRGB(window->format, expected.r, expected.g, expected.b), window->format,
                   &r, &g, &b);
        const Rgb got = ReadRgb(window, x, y);
        if (got.r != r || got.g != g || got.b != b) {
          ++wrong;
          ADD_FAILURE() << "window pixel " << x << "," << y << " is " << int(got.r) << ","
                        << int(got.g) << "," << int(got.b) << ", not " << int(r) << "," << int(g)
                        << "," << int(b);
        }
      }
    }
    SDL_FreeSurface(window);
    SDL_FreeSurface(frame);
  }
}

namespace {

// A frame in one of the games' two formats holding every 16-bit value, or 32-bit pixels whose
// four bytes all vary: the byte no channel uses too, which SDL's blits may set.
SDL_Surface* EveryValueFrame(int width, int height, int depth) {
  const bool is32 = depth == 32;
  SDL_Surface* frame =
      SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, depth, is32 ? 0xFF0000 : 0xF800,
                           is32 ? 0xFF00 : 0x07E0, is32 ? 0xFF : 0x1F, 0);
  Uint32 value = 0x9E3779B9;
  for (int y = 0; y < height; ++y) {
    Uint8* row = static_cast<Uint8*>(frame->pixels) + y * frame->pitch;
    for (int x = 0; x < width; ++x) {
      if (is32) {
        value = value * 1664525 + 1013904223;
        memcpy(row + 4 * x, &value, 4);
      } else {
        const Uint16 every = static_cast<Uint16>(y * width + x);
        memcpy(row + 2 * x, &every, 2);
      }
    }
  }
  return frame;
}

// The straightforward scaled copy: each frame pixel through SDL_GetRGB and SDL_MapRGB, then
// written as a scale x scale square with its top left at (x, y).
void ReferenceScale(SDL_Surface* frame, SDL_Surface* window, int scale, int x, int y) {
  const int bytes = window->format->BytesPerPixel;
  for (int fy = 0; fy < frame->h; ++fy) {
    for (int fx = 0; fx < frame->w; ++fx) {
      Uint8 r, g, b;
      SDL_GetRGB(PixelValue(frame, fx, fy), frame->format, &r, &g, &b);
      const Uint32 value = SDL_MapRGB(window->format, r, g, b);
      Uint8 pixel[4];
      if (bytes == 3) {
        const bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
        pixel[0] = static_cast<Uint8>(little ? value : value >> 16);
        pixel[1] = static_cast<Uint8>(value >> 8);
        pixel[2] = static_cast<Uint8>(little ? value >> 16 : value);
      } else if (bytes == 2) {
        const Uint16 narrow = static_cast<Uint16>(value);
        memcpy(pixel, &narrow, 2);
      } else {
        memcpy(pixel, &value, 4);
      }
      for (int wy = 0; wy < scale; ++wy) {
        Uint8* at = static_cast<Uint8*>(window->pixels) + (y + fy * scale + wy) * window->pitch +
                    (x + fx * scale) * bytes;
        for (int wx = 0; wx < scale; ++wx) memcpy(at + wx * bytes, pixel, bytes);
      }
    }
  }
}

}  // namespace

TEST(ScaleFrame, TheWindowHoldsTheStraightforwardCopyByteForByte) {
  // The window formats a display may give, each at the scales the copy treats apart and one
  // above them; the full frame and a small one whose width is no multiple of four.
  const struct {
    const char* name;
    int depth;
    Uint32 r, g, b, a;
  } windows[] = {
      {"32-bit RGB", 32, 0xFF0000, 0xFF00, 0xFF, 0},
      {"32-bit BGR", 32, 0xFF, 0xFF00, 0xFF0000, 0},
      {"32-bit RGB with alpha", 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000},
      {"32-bit, 10 bits a channel", 32, 0x3FF00000, 0xFFC00, 0x3FF, 0},
      {"24-bit RGB", 24, 0xFF0000, 0xFF00, 0xFF, 0},
      {"24-bit BGR", 24, 0xFF, 0xFF00, 0xFF0000, 0},
      {"16-bit 565", 16, 0xF800, 0x07E0, 0x1F, 0},
      {"15-bit 555", 15, 0x7C00, 0x03E0, 0x1F, 0},
  };
  const struct { int width, height; } frames[] = {{ScreenWidth, ScreenHeight}, {7, 3}};
  for (const auto& w : windows) {
    for (int depth : {16, 32}) {
      for (const auto& f : frames) {
        SDL_Surface* frame = EveryValueFrame(f.width, f.height, depth);
        for (int scale = 1; scale <= 5; ++scale) {
          SCOPED_TRACE(std::to_string(depth) + "-bit " + std::to_string(f.width) + "x" +
                       std::to_string(f.height) + " frame into a " + w.name + " window at scale " +
                       std::to_string(scale));
          const int x = 3, y = 2;
          const int width = f.width * scale + x + 5, height = f.height * scale + y + 1;
          SDL_Surface* got =
              SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, w.depth, w.r, w.g, w.b, w.a);
          SDL_Surface* expected =
              SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, w.depth, w.r, w.g, w.b, w.a);
          ASSERT_NE(got, nullptr) << SDL_GetError();
          ASSERT_NE(expected, nullptr) << SDL_GetError();
          // Bytes outside the frame's square, row padding included, must stay as they were.
          const size_t size = static_cast<size_t>(height) * got->pitch;
          for (size_t i = 0; i < size; ++i) {
            static_cast<Uint8*>(got->pixels)[i] = static_cast<Uint8>(i * 31 + 7);
          }
          memcpy(expected->pixels, got->pixels, size);
          ScaleFrame(MakePixelConverter(frame->format, got->format), frame, got, scale, x, y);
          ReferenceScale(frame, expected, scale, x, y);
          const Uint8* a = static_cast<const Uint8*>(got->pixels);
          const Uint8* b = static_cast<const Uint8*>(expected->pixels);
          const size_t first = std::mismatch(a, a + size, b).first - a;
          if (first < size) {
            const int row = static_cast<int>(first / got->pitch);
            const int column = static_cast<int>(first % got->pitch) / got->format->BytesPerPixel;
            ADD_FAILURE() << "window pixel " << column << "," << row << " byte " << int(a[first])
                          << ", not " << int(b[first]);
          }
          SDL_FreeSurface(expected);
          SDL_FreeSurface(got);
        }
        SDL_FreeSurface(frame);
      }
    }
  }
}

TEST(OpenScreen, UnderTheDummyDriverTheGameDrawsIntoTheVideoSurfaceAsToday) {
  // Even with a scale asked for: the dummy driver has no window to scale.
  SDL_Surface* screen = nullptr;
  {
    ScopedEnvironmentVariable scale(ScaleVariable, "3");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    screen = OpenScreen(16, SDL_FULLSCREEN);
  }
  ASSERT_NE(screen, nullptr) << SDL_GetError();
  EXPECT_EQ(screen, SDL_GetVideoSurface());
  EXPECT_EQ(screen->w, ScreenWidth);
  const WindowLayout layout = CurrentWindowLayout();
  EXPECT_EQ(layout.scale, 1);
  EXPECT_FALSE(layout.fullScreen);
  EXPECT_FALSE(ToggleFullScreen());
  EXPECT_EQ(SDL_GetVideoSurface(), screen);
  // Presenting is SDL's own flip and update; pictures take the video surface's format.
  EXPECT_EQ(PresentScreen(screen), 0);
  PresentScreenRect(screen, 0, 0, ScreenWidth, ScreenHeight);
  SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 32, 0xFF, 0xFF00, 0xFF0000, 0);
  SDL_Surface* converted = DisplayFormat(picture);
  ASSERT_NE(converted, nullptr);
  EXPECT_EQ(converted->format->BitsPerPixel, 16);
  EXPECT_EQ(converted->format->Rmask, screen->format->Rmask);
  SDL_FreeSurface(converted);
  SDL_FreeSurface(picture);
  SDL_Quit();
}

TEST(WindowScale, AWindowLargerThanTheDisplayIsNamedInOneLine) {
  const struct {
    int scale, width, height;
    const char* note;
  } cases[] = {
      {16, 1920, 1080, "scale 16: the 5120x3840 window is larger than the 1920x1080 display"},
      {5, 1920, 1080, "scale 5: the 1600x1200 window is larger than the 1920x1080 display"},
      {4, 1920, 1080, ""},  // 1280x960 fits
      {6, 1920, 1440, ""},  // exactly the display
      {16, 0, 0, ""},       // size unknown
  };
  for (const auto& c : cases) EXPECT_EQ(OversizeNote(c.scale, c.width, c.height), c.note);
}
