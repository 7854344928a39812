// The desktop window's scale and its nearest-neighbour, format-converting copy of the frame;
// and that under SDL's dummy driver (and on the handheld) the screen is today's.
#include <gtest/gtest.h>

#include <cstdlib>

#include "desktop.h"
#include "handheld.h"
#include "harness.h"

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
