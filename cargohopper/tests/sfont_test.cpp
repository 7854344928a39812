// Bitmap fonts: the marker scan, which characters are drawn, the blitted rectangles, the
// advances, centring, the refused images and GetPixel's assertions.
#include "sfont.h"

#include <gtest/gtest.h>

#include <vector>

#include "seams.h"

namespace {

constexpr Uint16 Magenta565 = 0xF81F;
constexpr Uint16 Key565 = 0x0000;    // the bottom-left pixel: transparent
constexpr Uint16 Paper565 = 0x001F;  // what the destination holds before drawing

SDL_Surface* NewSurface16(int width, int height) {
  return SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 16, 0xF800, 0x07E0, 0x001F, 0);
}

Uint16 Pixel16(SDL_Surface* s, int x, int y) {
  return *reinterpret_cast<Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + 2 * x);
}
void SetPixel16(SDL_Surface* s, int x, int y, Uint16 value) {
  *reinterpret_cast<Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + 2 * x) = value;
}

// The colour of source column x in the picture rows: distinct for every column, never the
// key, the marker or the paper.
Uint16 ColumnColour(int x) { return static_cast<Uint16>(0x0800 * (x + 1) + 0x20); }

// A 16-bit font image of the given width and height with marker pixels at `markers` in
// row 0, the picture rows coloured per column and the bottom-left pixel transparent.
SDL_Surface* FontImage(int width, int height, const std::vector<int>& markers) {
  SDL_Surface* image = NewSurface16(width, height);
  for (int x = 0; x < width; ++x) {
    SetPixel16(image, x, 0, 0x1234);
    for (int y = 1; y < height; ++y) SetPixel16(image, x, y, ColumnColour(x));
  }
  for (int x : markers) SetPixel16(image, x, 0, Magenta565);
  SetPixel16(image, 0, height - 1, Key565);
  return image;
}

struct Font {
  explicit Font(SDL_Surface* image) : image(image), font(OpenBitmapFont(image)) {}
  ~Font() {
    free(font);
    SDL_FreeSurface(image);
  }
  SDL_Surface* image;
  BitmapFont* font;
};

// The smallest useful font: 11 pixels, markers at 0, 6 and 10.
SDL_Surface* ElevenPixelImage() { return FontImage(11, 3, {0, 6, 10}); }

// Destination columns whose first picture row was drawn, with the source column each holds.
std::vector<int> DrawnColumns(SDL_Surface* dst, int y) {
  std::vector<int> columns;
  for (int x = 0; x < dst->w; ++x) {
    const Uint16 p = Pixel16(dst, x, y);
    if (p == Paper565) continue;
    int source = -1;
    for (int c = 0; c < 31; ++c) {
      if (ColumnColour(c) == p) source = c;
    }
    columns.push_back(x);
    columns.push_back(source);
  }
  return columns;
}

SDL_Surface* Paper(int width, int height) {
  SDL_Surface* dst = NewSurface16(width, height);
  SDL_FillRect(dst, nullptr, Paper565);
  return dst;
}

TEST(BitmapFont, ElevenPixelImageEdgesAndAdvances) {
  Font f(ElevenPixelImage());
  ASSERT_NE(f.font, nullptr);
  const Sint32* e = f.font->markerEdges;
  EXPECT_EQ(std::vector<int>(e, e + 6), (std::vector<int>{0, 1, 6, 7, 10, 11}));
  EXPECT_EQ(f.font->scanEnd, 11);
  EXPECT_EQ(MeasureText(f.font, "!"), 5);
  EXPECT_EQ(MeasureText(f.font, " "), 5);
  EXPECT_EQ(MeasureText(f.font, "\""), 3);  // body 7..10
  EXPECT_EQ(MeasureText(f.font, ""), 0);
  EXPECT_EQ(MeasureText(f.font, nullptr), 0);
  // The key comes from the bottom-left pixel.
  EXPECT_TRUE(f.image->flags & SDL_SRCCOLORKEY);
  EXPECT_EQ(f.image->format->colorkey, Key565);
}

TEST(BitmapFont, GlyphBlitsFromRunMiddleToRunMiddleWithItsBodyAtThePen) {
  // Row 1 of the picture lands on row y of the destination; the bottom row holds the key
  // in column 0, so row 1 is the one to read.
  struct Case {
    int pen;
    std::vector<int> columns;  // destination x, source column, ...
  };
  const Case cases[] = {
      {10, {9, 0, 10, 1, 11, 2, 12, 3, 13, 4, 14, 5}},  // 10 - 0.5 cut towards zero
      {0, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pen);
    Font f(ElevenPixelImage());
    SDL_Surface* dst = Paper(40, 4);
    PutText(dst, f.font, c.pen, 1, "!");
    EXPECT_EQ(DrawnColumns(dst, 1), c.columns);
    EXPECT_EQ(DrawnColumns(dst, 0), std::vector<int>{});  // the marker row is never drawn
    SDL_FreeSurface(dst);
  }
}

TEST(BitmapFont, SecondGlyphFollowsAtTheAdvance) {
  Font f(ElevenPixelImage());
  SDL_Surface* dst = Paper(40, 4);
  PutText(dst, f.font, 10, 0, "!\"");
  // '!' at 9..14 (source 0..5); '"' at pen 15: source (6+7)/2 = 6 to (10+11)/2 = 10, drawn
  // from 15 - 0.5 -> 14, over '!'s last column.
  EXPECT_EQ(DrawnColumns(dst, 0),
            (std::vector<int>{9, 0, 10, 1, 11, 2, 12, 3, 13, 4, 14, 6, 15, 7, 16, 8, 17, 9}));
  SDL_FreeSurface(dst);
}

TEST(BitmapFont, RunAtTheRightEdgeEndsAtTheWidth) {
  Font f(FontImage(8, 3, {0, 6, 7}));
  ASSERT_NE(f.font, nullptr);
  EXPECT_EQ(f.font->markerEdges[2], 6);
  EXPECT_EQ(f.font->markerEdges[3], 8);
  EXPECT_EQ(f.font->scanEnd, 8);
  EXPECT_EQ(MeasureText(f.font, "!"), 5);
}

TEST(BitmapFont, SpacesMeasureButDrawNothing) {
  Font f(ElevenPixelImage());
  SDL_Surface* dst = Paper(40, 4);
  PutText(dst, f.font, 0, 0, "    ");
  EXPECT_EQ(DrawnColumns(dst, 0), std::vector<int>{});
  EXPECT_EQ(MeasureText(f.font, "    "), 4 * 5);
  SDL_FreeSurface(dst);
}

TEST(BitmapFont, GlyphPastTheLastRunHasNoPictureAndAdvancesLikeASpace) {
  // '#' is glyph 2: it passes the scanEnd test (5 <= 11) but its closing run is missing.
  Font f(ElevenPixelImage());
  SDL_Surface* dst = Paper(40, 4);
  PutText(dst, f.font, 0, 0, "#~\x7f\xff");
  EXPECT_EQ(DrawnColumns(dst, 0), std::vector<int>{});
  EXPECT_EQ(MeasureText(f.font, "#"), 5);
  EXPECT_EQ(MeasureText(f.font, "#\xff"), 10);
  SDL_FreeSurface(dst);
}

TEST(BitmapFont, TextIsClippedAtTheDestinationEdges) {
  Font f(ElevenPixelImage());
  // Wider than the surface: "!!!!!" measures 25 on 20 pixels, so the pen starts at
  // 10 - 12 = -2 and the first glyph at -2.5 cut to -2: column 0 shows source column 2.
  SDL_Surface* narrow = Paper(20, 4);
  PutTextCentred(narrow, f.font, 0, "!!!!!");
  const std::vector<int> columns = DrawnColumns(narrow, 0);
  ASSERT_GE(columns.size(), 4u);
  EXPECT_EQ(std::vector<int>(columns.begin(), columns.begin() + 4), (std::vector<int>{0, 2, 1, 3}));
  SDL_FreeSurface(narrow);

  // A text that starts right of the width draws nothing; the last character that starts at
  // or left of it is drawn and clipped.
  SDL_Surface* dst = Paper(20, 4);
  PutText(dst, f.font, 21, 0, "!");
  EXPECT_EQ(DrawnColumns(dst, 0), std::vector<int>{});
  PutText(dst, f.font, 20, 0, "!");
  EXPECT_EQ(DrawnColumns(dst, 0), (std::vector<int>{19, 0}));
  SDL_FreeSurface(dst);
}

TEST(BitmapFont, CentredAtIntegerHalves) {
  Font f(ElevenPixelImage());
  SDL_Surface* dst = Paper(41, 4);
  PutTextCentred(dst, f.font, 0, "!");  // 41 / 2 - 5 / 2 = 20 - 2 = 18; drawn from 17
  EXPECT_EQ(DrawnColumns(dst, 0).front(), 17);
  SDL_FreeSurface(dst);
}

TEST(BitmapFont, ImagesThatCannotBeAFontAreRefused) {
  std::vector<int> manyRuns;
  for (int x = 0; x < 2 * 257; x += 2) manyRuns.push_back(x);
  std::vector<int> allRuns(manyRuns.begin(), manyRuns.end() - 1);  // 256: still a font
  struct Case {
    const char* what;
    int width, height;
    std::vector<int> markers;
    bool accepted;
  };
  const Case cases[] = {
      {"no marker", 11, 3, {}, false},         {"one run", 11, 3, {0, 1, 2}, false},
      {"height 1", 11, 1, {0, 6, 10}, false},  {"257 runs", 2 * 257, 3, manyRuns, false},
      {"256 runs", 2 * 257, 3, allRuns, true}, {"two runs, height 2", 11, 2, {0, 10}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Font f(FontImage(c.width, c.height, c.markers));
    EXPECT_EQ(f.font != nullptr, c.accepted);
  }
  EXPECT_EQ(OpenBitmapFont(nullptr), nullptr);
  SDL_Surface* empty = NewSurface16(0, 3);
  if (empty) {
    EXPECT_EQ(OpenBitmapFont(empty), nullptr);
    SDL_FreeSurface(empty);
  }
}

// An image whose pixels cannot be reached gives no font, and nothing is read from it.
TEST(BitmapFont, ImageWhosePixelsCannotBeReachedIsRefused) {
  int (*const lock)(SDL_Surface*) = LockSurface;
  LockSurface = [](SDL_Surface*) {
    SDL_SetError("lock failed");
    return -1;
  };
  SDL_Surface* image = ElevenPixelImage();
  EXPECT_EQ(OpenBitmapFont(image), nullptr) << "the lock failed";
  EXPECT_EQ(image->locked, 0);
  LockSurface = lock;
  // A surface made around pixels that are not there.
  SDL_Surface* hollow = SDL_CreateRGBSurfaceFrom(nullptr, 11, 3, 16, 22, image->format->Rmask,
                                                 image->format->Gmask, image->format->Bmask, 0);
  ASSERT_NE(hollow, nullptr);
  EXPECT_EQ(OpenBitmapFont(hollow), nullptr) << "no pixels";
  EXPECT_EQ(hollow->locked, 0);
  SDL_FreeSurface(hollow);
  SDL_FreeSurface(image);
}

TEST(BitmapFont, PaletteImageFindsMagentaThroughItsPalette) {
  SDL_Surface* image = SDL_CreateRGBSurface(SDL_SWSURFACE, 11, 3, 8, 0, 0, 0, 0);
  SDL_Color colours[3] = {{100, 200, 200, 0}, {255, 0, 255, 0}, {255, 255, 255, 0}};
  SDL_SetColors(image, colours, 0, 3);
  SDL_FillRect(image, nullptr, 2);
  for (int x : {0, 6, 10}) static_cast<Uint8*>(image->pixels)[x] = 1;
  static_cast<Uint8*>(image->pixels)[2 * image->pitch] = 0;
  Font f(image);
  ASSERT_NE(f.font, nullptr);
  EXPECT_EQ(f.font->scanEnd, 11);
  EXPECT_EQ(f.image->format->colorkey, 0u);
}

using BitmapFontDeathTest = testing::Test;

TEST(BitmapFontDeathTest, GetPixelOutsideTheImageStopsTheProgramInEveryBuild) {
  // The test build defines NDEBUG in its release types: the checks must hold there too.
  SDL_Surface* image = NewSurface16(4, 2);
  EXPECT_DEATH(GetPixel(image, -1, 0), "X>=0");
  EXPECT_DEATH(GetPixel(image, 4, 0), "X<Surface->w");
  EXPECT_EQ(GetPixel(image, 3, 1), Pixel16(image, 3, 1));
  SDL_FreeSurface(image);
}

}  // namespace
