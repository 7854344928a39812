// Drawing, checked on the screen's pixels: the background, cells, frame bars, next-piece
// previews, the badge and the digits; plus the built-in pictures themselves.
#include <SDL/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "bar_colours.h"
#include "game_fixture.h"
#include "key_green.h"
#include "nearly_full_wells.h"

namespace {

const Rgb Blue = {0, 113, 188}, Teal = {0, 115, 106};
const Rgb LightBlue = {wellBarColour[0].r, wellBarColour[0].g, wellBarColour[0].b};
const Rgb Aqua = {wellBarColour[1].r, wellBarColour[1].g, wellBarColour[1].b};
const Rgb Black = {0, 0, 0}, Grey = {112, 112, 112}, DarkGrey = {70, 70, 70};
const Rgb KeyGreen = {keyGreen.r, keyGreen.g, keyGreen.b};

// The face colour of a kind's tile, as the decoded tile picture holds it.
Rgb Face(int kind) { return ReadRgb(image, 15 * kind - 15 + 5, 5); }
// Offset (13, 13) lies in the bevel strip, outside the 12 by 12 face; for kind 4 the pixel read is
// x = 15 * 4 - 15 + 13 = 58.
Rgb Bevel(int kind) { return ReadRgb(image, 15 * kind - 15 + 13, 13); }

// Colours come back from the 16-bit screen already rounded, so an expected 8-bit colour must pass
// through On565 before it is compared with this.
Rgb At(int x, int y) { return ReadRgb(screen, x, y); }

}  // namespace

TEST_F(GameTest, BuiltInPicturesHaveTheirSizesAndFormats) {
  struct Case {
    const char* name;
    BuiltInPicture picture;
    int w, h, bitsPerPixel;
    bool png;
  } cases[] = {{"tiles", tilesPicture, 105, 15, 24, true},
               {"background", backPicture, 320, 240, 24, true},
               {"digits", digitsPicture, 100, 13, 32, false},
               {"badge", badgePicture, 50, 10, 24, false}};
  for (const Case& c : cases) {
    const unsigned char pngSignature[] = {0x89, 'P', 'N', 'G'};
    // The first four bytes alone tell a PNG from the other built-in pictures, before any decoding.
    EXPECT_EQ(std::equal(pngSignature, pngSignature + 4, c.picture.bytes), c.png) << c.name;
    SDL_Surface* surface = DecodePicture(c.picture);
    ASSERT_NE(surface, nullptr) << c.name;
    EXPECT_EQ(surface->w, c.w) << c.name;
    EXPECT_EQ(surface->h, c.h) << c.name;
    EXPECT_EQ(surface->format->BitsPerPixel, c.bitsPerPixel) << c.name;
    SDL_FreeSurface(surface);
  }
}

TEST_F(GameTest, TilesHaveAFaceABevelBelowAndRightAndGreenElsewhere) {
  for (int kind = 1; kind <= 7; ++kind) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    const int left = 15 * kind - 15;
    const Rgb face = Face(kind);
    EXPECT_NE(face, KeyGreen);
    EXPECT_EQ(ReadRgb(image, left + 11, 11), face);
    // Two points on the right strip and two on the bottom strip, all at offset 12 or beyond, where
    // the face has ended.
    for (auto [x, y] : {std::pair{12, 6}, {14, 12}, {6, 12}, {12, 14}}) {
      const Rgb bevel = ReadRgb(image, left + x, y);
      EXPECT_LT(bevel.r + bevel.g + bevel.b, face.r + face.g + face.b) << x << "," << y;
      EXPECT_NE(bevel, KeyGreen);
    }
    // The bevel starts lower than the face's top and further right than its left edge, so the
    // top-right and bottom-left corners stay key green and are not drawn.
    EXPECT_EQ(ReadRgb(image, left + 14, 0), KeyGreen);
    EXPECT_EQ(ReadRgb(image, left + 0, 14), KeyGreen);
    // Comparing with the lower kinds only still covers each pair once.
    for (int other = 1; other < kind; ++other) EXPECT_NE(Face(other), face);
  }
}

TEST_F(GameTest, AnEmptyWellShowsOnlyTheBackground) {
  ClearWells();
  // DrawPan paints the next-piece previews even over empty wells, so the points probed below keep
  // clear of them.
  block[1] = block[3] = 2;
  DrawPan();
  struct Case {
    int x, y;
    Rgb colour;
  } cases[] = {
      {3, 100, Blue},      {150, 20, Blue},       {165, 100, Teal},     {318, 239, Teal},
      {8, 100, LightBlue}, {131, 100, LightBlue}, {60, 36, LightBlue},  {60, 231, LightBlue},
      {7, 35, LightBlue},  {132, 232, LightBlue}, {185, 100, Aqua},     {308, 100, Aqua},
      {250, 36, Aqua},     {250, 231, Aqua},      {184, 35, Aqua},      {309, 232, Aqua},
      {11, 100, Black},    {60, 39, Black},       {188, 100, Black},    {250, 40, Black},
      {20, 50, Grey},      {200, 200, Grey},      {21, 100, DarkGrey},  {129, 100, DarkGrey},
      {60, 49, DarkGrey},  {60, 229, DarkGrey},   {306, 100, DarkGrey}, {6, 100, Blue},
      {133, 100, Blue},    {183, 100, Teal},      {310, 100, Teal},     {60, 233, Blue},
  };
  // Well 0's frame runs from (7, 35) to (132, 232) and well 1's from (184, 35) to (309, 232). The
  // points at x = 6, 133, 183 and 310 lie one pixel outside and catch a bar that is too wide or
  // shifted.
  for (const Case& c : cases) EXPECT_EQ(At(c.x, c.y), On565(c.colour)) << c.x << "," << c.y;
}

TEST_F(GameTest, CellsAreDrawnAtTheirPlacesAndLaterTilesCoverEarlierBevels) {
  SetRows(0, 3, {"..6.......", "..6......."});
  SetRows(1, 9, {".......4.."});
  DrawPan();
  // Well 0, column 2, rows 3 and 4: the lower tile covers the upper one's bottom bevel.
  const int x0 = 10 + 12 * 2, y0 = 38 + 12 * 3;
  // Tiles are 15 pixels wide but stand 12 apart, so each reaches 3 pixels into the cells to its
  // right and below. Drawing order decides which tile owns those pixels.
  EXPECT_EQ(At(x0 + 1, y0 + 1), On565(Face(6)));
  EXPECT_EQ(At(x0 + 11, y0 + 11), On565(Face(6)));
  EXPECT_EQ(At(x0 + 6, y0 + 13), On565(Face(6))) << "the bevel under row 3 is covered";
  // Column 3 is empty, so nothing covers the right bevel. Kind 6 starts at x = 15 * 6 - 15 = 75 in
  // the tile picture.
  EXPECT_EQ(At(x0 + 13, y0 + 6), On565(ReadRgb(image, 75 + 13, 6)));
  // Offset 12 + 13 is the bottom bevel of the tile in row 4, which survives because row 5 is
  // empty.
  EXPECT_EQ(At(x0 + 6, y0 + 12 + 13), On565(ReadRgb(image, 75 + 6, 13)));
  // Well 1, column 7, row 9.
  const int x1 = 187 + 12 * 7, y1 = 38 + 12 * 9;
  EXPECT_EQ(At(x1 + 5, y1 + 5), On565(Face(4)));
  EXPECT_EQ(At(x1 + 13, y1 + 13), On565(Bevel(4)));
  EXPECT_EQ(At(x1 + 14, y1), On565(Grey)) << "the tile's green corner lets the grid through";
  // A tile spreads only right and down, so the empty cell on its left keeps the plain grid.
  EXPECT_EQ(At(x1 - 2, y1 + 5), On565(Grey));
}

TEST_F(GameTest, FrameBarsArePaintedOverTheBevelsOfTheOuterCells) {
  SetRows(0, 15, {"1........1"});
  SetRows(1, 15, {"3........3"});
  SetRows(1, 0, {".........5"});
  DrawPan();
  // Row 15 starts at y = 38 + 12 * 15 = 218, so its bevels fall on y = 230 to 232, exactly where
  // the bottom bar lies. The bars must therefore be painted after the tiles.
  for (int y = 230; y <= 232; ++y) {
    EXPECT_EQ(At(20, y), On565(LightBlue));
    EXPECT_EQ(At(125, y), On565(LightBlue));
    EXPECT_EQ(At(197, y), On565(Aqua));
    EXPECT_EQ(At(300, y), On565(Aqua));
  }
  // Column 9 of well 0 starts at x = 10 + 12 * 9 = 118, which puts its right bevel on the bar at
  // 130 to 132.
  for (int x = 130; x <= 132; ++x) {
    EXPECT_EQ(At(x, 225), On565(LightBlue));
    EXPECT_EQ(At(x, 231), On565(LightBlue));
  }
  for (int x = 307; x <= 309; ++x) EXPECT_EQ(At(x, 231), On565(Aqua)) << "bottom-right corner";
  for (int x = 307; x <= 309; ++x) {
    EXPECT_EQ(At(x, 45), On565(Aqua));
    EXPECT_EQ(At(x, 225), On565(Aqua));
  }
  // The tile in row 0 starts at (295, 38), so (300, 51) is its offset (5, 13). Row 1 is empty
  // there, and no bar crosses it.
  EXPECT_EQ(At(300, 51), On565(ReadRgb(image, 60 + 5, 13))) << "inside the well the bevel shows";
}

TEST_F(GameTest, NextPiecesShowRotationZeroWithPlayerOnesICutAtTheEdge) {
  block[1] = 7;  // L: ### / #..
  block[3] = 1;  // I: ####
  // The current pieces are turned away from rotation 0, so a preview that wrongly followed them
  // would show another shape.
  rotate[0] = rotate[1] = 3;
  DrawPan();
  for (int dx = 0; dx < 3; ++dx) EXPECT_EQ(At(95 + 12 * dx + 5, 10), On565(Face(7))) << dx;
  EXPECT_EQ(At(95 + 5, 5 + 12 + 5), On565(Face(7)));
  EXPECT_EQ(At(95 + 12 + 5, 5 + 12 + 5), On565(Blue)) << "L rotation 0 has no cell there";
  // The fourth cell starts at x = 311 and would end at 325. The screen ends at 319, so that column
  // is the last one visible, at offset 8 of the tile.
  for (int x : {275 + 5, 287 + 5, 299 + 5, 311 + 5, 319}) EXPECT_EQ(At(x, 10), On565(Face(1))) << x;
  EXPECT_EQ(At(319, 5 + 13), On565(ReadRgb(image, 8, 13)));
}

TEST_F(GameTest, TheBadgeOfStartIsPaintedOverByTheFirstTick) {
  Start();
  // This pixel belongs to both the badge and the bottom bar, so its colour tells which of the two
  // was painted last.
  const Rgb plate = At(21, 230);
  EXPECT_NE(plate, On565(LightBlue)) << "the badge covers the bottom bar";
  EXPECT_NE(At(40, 236), On565(Blue));
  EXPECT_EQ(At(19, 234), On565(Blue)) << "left of the badge";
  EXPECT_EQ(At(20, 229), On565(DarkGrey)) << "the badge's cut corner is transparent";
  DrawSet(50);
  EXPECT_EQ(At(21, 230), On565(LightBlue));
  EXPECT_EQ(At(40, 236), On565(Blue));
}

TEST_F(GameTest, PutDigitDrawsTheLowestDigitsRightAlignedWithLeadingZeros) {
  ClearWells();
  DrawPan();
  PutDigit(12345, 3, 100, 100);  // 345
  PutDigit(7, 2, 200, 100);      // 07
  // Compares only the glyph's own pixels, since where the picture is key green the screen shows
  // whatever was behind. The key test uses the unrounded picture colour; the screen comparison
  // uses the rounded one.
  auto glyphMatches = [](int d, int x, int y) {
    for (int gy = 0; gy < 13; ++gy) {
      for (int gx = 0; gx < 10; ++gx) {
        const Rgb glyph = ReadRgb(digit, 10 * d + gx, gy);
        if (glyph == KeyGreen) continue;
        if (ReadRgb(screen, x + gx, y + gy) != On565(glyph)) return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(glyphMatches(3, 100, 100));
  EXPECT_TRUE(glyphMatches(4, 110, 100));
  EXPECT_TRUE(glyphMatches(5, 120, 100));
  EXPECT_TRUE(glyphMatches(0, 200, 100));
  EXPECT_TRUE(glyphMatches(7, 210, 100));
  // A counter-check: the matcher must be able to fail, or the matches above would prove nothing.
  EXPECT_FALSE(glyphMatches(8, 210, 100));
  EXPECT_EQ(At(200 + 4, 100 + 6), On565(Grey)) << "the green inside the 0 is transparent";
}

TEST_F(GameTest, AFullFrameWithBothWellsPartlyFilled) {
  Start();
  // Each settled row in both wells has at least one gap, so none is complete and the stacks stay
  // as written.
  SetRows(0, 9,
          {"..........", "......3...", "....3333..", "1...5577..", "1.225574.6", "1222554.66",
           "17774.7666"});
  SetRows(1, 10,
          {"..........", ".....6....", "...2266...", "4..22611..", "445533..33", "74553332.7"});
  // A row is 50 units of y: 3 * 50 + 20 is row 3 plus 20 units, so the piece is caught partway
  // between rows.
  PlacePiece(0, 4, 1, 7, 3 * 50 + 20);
  PlacePiece(1, 7, 0, 3, 2 * 50 + 10);
  block[1] = 5;
  block[3] = 1;
  DrawSet(50);
  const std::string path = SaveScreenshot(screen, "blockdrop-game.png");
  EXPECT_FALSE(path.empty());
  // The bottom row is checked because it lies well below both falling pieces. The last text row of
  // each well supplies the kinds: 1 in column 0 here, 7 in column 9 of well 1.
  EXPECT_EQ(At(10 + 12 * 0 + 5, 38 + 12 * 15 + 5), On565(Face(1)));
  EXPECT_EQ(At(187 + 12 * 9 + 5, 38 + 12 * 15 + 5), On565(Face(7)));
}

namespace {

// Everything a tick reads and writes, so that the same ticks can be run twice.
struct TickState {
  // Holds both wells with their borders, 216 cells each in rows of 12.
  Uint8 wells[sizeof pan];
  Uint8 kinds[4];
  Sint8 rotations[2];
  Sint16 x[2], y[2], oldX[2], oldY[2];
  // The order is moveX, moveY, moveX2, moveY2; Save and Restore must agree on it.
  Sint8 steps[4];
  Uint8 turn;

  static TickState Save() {
    TickState s;
    std::copy(std::begin(pan), std::end(pan), s.wells);
    std::copy(std::begin(block), std::end(block), s.kinds);
    for (int p = 0; p < 2; ++p) {
      s.rotations[p] = rotate[p];
      s.x[p] = mx[p], s.y[p] = my[p], s.oldX[p] = ox[p], s.oldY[p] = oy[p];
    }
    s.steps[0] = moveX, s.steps[1] = moveY, s.steps[2] = moveX2, s.steps[3] = moveY2;
    s.turn = isYkey;
    return s;
  }
  void Restore() const {
    std::copy(std::begin(wells), std::end(wells), pan);
    std::copy(std::begin(kinds), std::end(kinds), block);
    for (int p = 0; p < 2; ++p) {
      rotate[p] = rotations[p];
      mx[p] = x[p], my[p] = y[p], ox[p] = oldX[p], oy[p] = oldY[p];
    }
    moveX = steps[0], moveY = steps[1], moveX2 = steps[2], moveY2 = steps[3];
    isYkey = turn;
  }
};

using Frame = std::vector<Uint16>;

// The screen after each of `count` ticks, as the display update presented it.
std::vector<Frame> RunTicks(int count) {
  std::vector<Frame> frames;
  for (int i = 0; i < count; ++i) {
    DrawSet(50);
    Frame frame(320 * 240);
    SDL_LockSurface(screen);
    for (int y = 0; y < 240; ++y) {
      // Rows are copied one at a time because the pitch is in bytes and may exceed the 640 bytes
      // of visible pixels.
      const Uint8* row = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
      memcpy(&frame[320 * y], row, 320 * sizeof(Uint16));
    }
    SDL_UnlockSurface(screen);
    frames.push_back(std::move(frame));
  }
  return frames;
}

}  // namespace

// Start-up converts the tiles and the background to the screen's format once, so that the
// tick does not convert them on every blit; the screen must not show the difference.
// Reference frames come from the pictures as decoded, 24-bit, the tiles with their green key.
TEST_F(GameTest, TicksDrawTheSamePixelsWithTheConvertedPicturesAsWithTheDecodedOnes) {
  // Equal depth and masks are what let a blit copy pixels without converting them.
  for (SDL_Surface* converted : {image, back}) {
    EXPECT_EQ(converted->format->BitsPerPixel, screen->format->BitsPerPixel);
    EXPECT_EQ(converted->format->Rmask, screen->format->Rmask);
    EXPECT_EQ(converted->format->Gmask, screen->format->Gmask);
    EXPECT_EQ(converted->format->Bmask, screen->format->Bmask);
  }
  EXPECT_TRUE(image->flags & SDL_SRCCOLORKEY) << "the tiles keep their key";
  if (LibraryShowsRle()) {
    EXPECT_TRUE(image->flags & SDL_RLEACCELOK) << "the tiles' key is run-length encoded";
  }
  EXPECT_EQ(back->flags & SDL_SRCCOLORKEY, 0u);

  SDL_Surface* decodedTiles = DecodePicture(tilesPicture);
  SDL_Surface* decodedBack = DecodePicture(backPicture);
  ASSERT_NE(decodedTiles, nullptr);
  ASSERT_NE(decodedBack, nullptr);
  // A freshly decoded picture gets its key here; without it the reference tiles would paint their
  // green corners.
  SDL_SetColorKey(decodedTiles, SDL_SRCCOLORKEY, keyGreenPixel);
  // The reference must really differ in format from the screen, or both runs would take the same
  // path.
  ASSERT_EQ(decodedTiles->format->BitsPerPixel, 24);
  ASSERT_EQ(decodedBack->format->BitsPerPixel, 24);

  struct Case {
    const char* name;
    void (*fill)();
  } cases[] = {{"few pieces", [] {}}, {"nearly full wells", FillWellsNearlyFull}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    c.fill();
    // Both pieces move, player 0's drops, player 1's turns: every tick draws another frame,
    // and the pieces lock in the nearly full wells.
    moveX = 1, moveY = 1, moveX2 = -1, moveY2 = 0;
    isYkey = 1;
    // Taken after the requests are set and before the first tick, so the second run starts with
    // the same moves and turn pending.
    const TickState before = TickState::Save();
    const std::vector<Frame> frames = RunTicks(6);

    before.Restore();
    SDL_Surface* convertedTiles = image;
    SDL_Surface* convertedBack = back;
    // Ticks draw from these globals, so swapping the pointers is enough to change the source
    // pictures.
    image = decodedTiles, back = decodedBack;
    const std::vector<Frame> reference = RunTicks(6);
    // The converted pictures must be back before the next case and before TearDown, which frees
    // whatever the globals hold; the decoded ones are freed at the end of this test.
    image = convertedTiles, back = convertedBack;

    for (size_t f = 0; f < frames.size(); ++f) {
      // Differences are counted per frame, so a mismatch gives one message, not thousands. The
      // first index becomes a position: 6500 gives x = 6500 % 320 = 100 and y = 6500 / 320 = 20.
      int differing = 0, first = -1;
      for (int i = 0; i < 320 * 240; ++i) {
        if (frames[f][i] == reference[f][i]) continue;
        if (first < 0) first = i;
        ++differing;
      }
      EXPECT_EQ(differing, 0) << "tick " << f << ": first at (" << first % 320 << ", "
                              << first / 320 << ")";
    }
    // Without movement the comparison would only repeat one still picture.
    EXPECT_TRUE(frames.front() != frames.back()) << "the pieces moved";
  }
  SDL_FreeSurface(decodedTiles);
  SDL_FreeSurface(decodedBack);
}
