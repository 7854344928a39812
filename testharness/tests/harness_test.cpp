// ReadRgb, which every game test reads the screen with, at each depth and from rows that
// start at odd addresses (a surface over memory of the caller's, as SDL allows); and the
// scoped environment variable that tests change the environment through.
#include "harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

TEST(ReadRgb, ReadsEveryDepthFromUnalignedRows) {
  struct Case {
    int depth;
    Uint32 rmask, gmask, bmask;
  };
  // Two colours that differ in every channel at every depth. The low bits a 5-6-5 pixel
  // reads back with are the library's (SDL repeats the top bits, sdl12-compat gives zeros),
  // so each is expected as the surface's format gives it back.
  const Rgb markedColour = {0xFF, 0x41, 0x08};
  const Rgb backgroundColour = {0x08, 0x10, 0x18};
  const Case cases[] = {
      {16, 0xF800, 0x07E0, 0x001F},
      {24, 0xFF0000, 0x00FF00, 0x0000FF},
      {32, 0xFF0000, 0x00FF00, 0x0000FF},
  };
  const int width = 5, height = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    const int pitch = width * c.depth / 8 + 1;  // odd: every row but the first is unaligned
    std::vector<Uint8> memory(pitch * height + 1);
    SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(memory.data() + 1, width, height, c.depth,
                                                    pitch, c.rmask, c.gmask, c.bmask, 0);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    const Uint32 backgroundPixel =
        SDL_MapRGB(surface->format, backgroundColour.r, backgroundColour.g, backgroundColour.b);
    const Uint32 markedPixel =
        SDL_MapRGB(surface->format, markedColour.r, markedColour.g, markedColour.b);
    Rgb background, marked;
    SDL_GetRGB(backgroundPixel, surface->format, &background.r, &background.g, &background.b);
    SDL_GetRGB(markedPixel, surface->format, &marked.r, &marked.g, &marked.b);
    // Within a step of the colours asked for, and apart in every channel.
    const int step = c.depth == 16 ? 8 : 0;
    EXPECT_NEAR(marked.g, markedColour.g, step);
    EXPECT_NEAR(background.b, backgroundColour.b, step);
    ASSERT_TRUE(marked.r != background.r && marked.g != background.g && marked.b != background.b);
    SDL_FillRect(surface, nullptr, backgroundPixel);
    SDL_Rect one = {3, 1, 1, 1};
    SDL_FillRect(surface, &one, markedPixel);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        EXPECT_EQ(ReadRgb(surface, x, y), (x == 3 && y == 1 ? marked : background))
            << "at " << x << "," << y;
      }
    }
    SDL_FreeSurface(surface);
  }
}

TEST(ScopedEnvironmentVariable, HoldsItsValueAndPutsBackWhatWasThere) {
  const char* name = "HARNESS_TEST_VARIABLE";
  const struct {
    const char* before;  // null: unset
  } cases[] = {{nullptr}, {""}, {"earlier"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before ? c.before : "(unset)");
    if (c.before) {
      setenv(name, c.before, 1);
    } else {
      unsetenv(name);
    }
    {
      ScopedEnvironmentVariable variable(name, "inside");
      ASSERT_NE(getenv(name), nullptr);
      EXPECT_STREQ(getenv(name), "inside");
    }
    if (c.before) {
      ASSERT_NE(getenv(name), nullptr);
      EXPECT_STREQ(getenv(name), c.before);
    } else {
      EXPECT_EQ(getenv(name), nullptr);
    }
  }
  unsetenv(name);
}
