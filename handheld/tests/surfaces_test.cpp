// Blitting at a point, releasing a surface and reading raw pixels at every depth.
#include "surfaces.h"

#include <gtest/gtest.h>

#include <vector>

#include "handheld.h"
#include "harness.h"

namespace {

SDL_Surface* Filled(int w, int h, Uint32 colour) {
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xf800, 0x07e0, 0x001f, 0);
  SDL_FillRect(s, nullptr, colour);
  return s;
}

}  // namespace

TEST(BlitAt, PutsTheTopLeftCornerAtThePointAndTheTargetClips) {
  SDL_Surface* target = Filled(10, 8, 0);
  SDL_Surface* picture = Filled(4, 4, 0xffff);
  BlitAt(picture, target, 8, -2);  // only a 2 x 2 corner lies inside
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x)
      EXPECT_EQ(PixelValue(target, x, y), x >= 8 && y < 2 ? 0xffffu : 0u) << x << "," << y;
  BlitAt(nullptr, target, 0, 0);  // draws nothing
  EXPECT_EQ(PixelValue(target, 0, 0), 0u);
  SDL_FreeSurface(picture);
  SDL_FreeSurface(target);
}

TEST(ReleaseSurface, FreesOnceAndForgets) {
  SDL_Surface* surface = Filled(2, 2, 0);
  ReleaseSurface(&surface);
  EXPECT_EQ(surface, nullptr);
  ReleaseSurface(&surface);  // a second release does nothing
  EXPECT_EQ(surface, nullptr);
}

// A pixel at an odd address in an unaligned row, at each depth; 3-byte pixels read back as the
// value SDL's own fill wrote.
TEST(PixelValue, ReadsEveryDepthFromUnalignedRows) {
  const struct {
    int depth;
    Uint32 rmask, gmask, bmask, value;
  } cases[] = {
      {8, 0, 0, 0, 0xa5},
      {16, 0xf800, 0x07e0, 0x001f, 0xbeef},
      {24, 0xff0000, 0x00ff00, 0x0000ff, 0x123456},
      {32, 0xff0000, 0x00ff00, 0x0000ff, 0x00abcdef},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    const int w = 5, h = 3, pitch = w * c.depth / 8 + 1;
    std::vector<Uint8> memory(pitch * h + 1);
    SDL_Surface* s = SDL_CreateRGBSurfaceFrom(memory.data() + 1, w, h, c.depth, pitch, c.rmask,
                                              c.gmask, c.bmask, 0);
    ASSERT_NE(s, nullptr);
    SDL_Rect one = {3, 1, 1, 1};
    SDL_FillRect(s, &one, c.value);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        EXPECT_EQ(PixelValue(s, x, y), x == 3 && y == 1 ? c.value : 0u) << x << "," << y;
    SDL_FreeSurface(s);
  }
}
