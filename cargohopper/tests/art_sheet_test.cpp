// A contact sheet of the generated art for a person to look at: every full-screen picture
// with the game's texts drawn where the game draws them, a flight scene with the sprites at
// the game's offsets (twice the size), and both fonts. Written to the screenshots folder.
#include <SDL/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "asset_files.h"
#include "harness.h"
#include "key_colour.h"
#include "sfont.h"

namespace {

// Needs the video mode set first, since SDL_DisplayFormat converts to the screen's format. The
// loaded original is freed here; the caller frees the result, which is null when loading or
// converting fails.
SDL_Surface* Load(const char* file, bool keyed) {
  SDL_Surface* image = IMG_Load(file);
  if (!image) return nullptr;
  SDL_Surface* converted = SDL_DisplayFormat(image);
  SDL_FreeSurface(image);
  if (converted && keyed) {
    // The key is set after the conversion because it is a raw value in the surface's own format,
    // here 16 bits wide.
    SDL_SetColorKey(converted, SDL_SRCCOLORKEY,
                    SDL_MapRGB(converted->format, KeyRed, KeyGreen, KeyBlue) & 0xffff);
  }
  return converted;
}

// Taking the screen's depth and masks lets BlitScaled copy raw pixel values from one canvas to
// another without converting colours. The caller frees the surface.
SDL_Surface* Canvas(SDL_Surface* screen, int w, int h) {
  const SDL_PixelFormat* f = screen->format;
  return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask,
                              f->Amask);
}

// SDL writes the clipped rectangle back into its argument, so a local one is used. Negative
// positions are allowed and cut off the image's left or top part.
void Blit(SDL_Surface* image, SDL_Surface* dst, int x, int y) {
  SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_BlitSurface(image, nullptr, dst, &at);
}

// Blows a 16-bit surface up by `scale` into a same-format surface at (x, y).
void BlitScaled(SDL_Surface* src, SDL_Surface* dst, int x, int y, int scale) {
  // Each source pixel becomes a filled square: at scale 2 and origin (0, 0), pixel (3, 2) fills
  // (6, 4) to (7, 5). A colour key on the source is ignored, so key pixels are painted too.
  for (int sy = 0; sy < src->h; ++sy) {
    for (int sx = 0; sx < src->w; ++sx) {
      SDL_Rect r = {static_cast<Sint16>(x + sx * scale), static_cast<Sint16>(y + sy * scale),
                    static_cast<Uint16>(scale), static_cast<Uint16>(scale)};
      SDL_FillRect(dst, &r, GetPixel(src, sx, sy));
    }
  }
}

void Fill(SDL_Surface* s, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Rect rect = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                   static_cast<Uint16>(h)};
  SDL_FillRect(s, &rect, SDL_MapRGB(s->format, r, g, b));
}

}  // namespace

// One cell is drawn, copied to the sheet and drawn over again for the next picture. The checks
// cover only loading, allocation and the saving of the whole sheet; the look is left to the
// viewer.
TEST(CargohopperArt, ContactSheet) {
  SDL_Surface* screen = StartSdlWithScreen(16);
  ASSERT_NE(screen, nullptr);
  // The small font is converted to the screen format and the big one stays as loaded. Both images
  // must live as long as their fonts, which point to them, so they are freed at the very end.
  BitmapFont* small = OpenBitmapFont(Load(AssetFile::SmallFont, false));
  BitmapFont* big = OpenBitmapFont(IMG_Load(AssetFile::BigFont));
  ASSERT_NE(small, nullptr);
  ASSERT_NE(big, nullptr);
  // Three columns of 320 and three rows of 240, one place for each full-screen cell.
  SDL_Surface* sheet = Canvas(screen, 960, 720);
  SDL_Surface* cell = Canvas(screen, 320, 240);
  ASSERT_NE(sheet, nullptr);
  ASSERT_NE(cell, nullptr);
  // A missing picture fails the test but does not stop it, so the remaining cells are still
  // produced; the cell then keeps what was drawn before.
  auto picture = [&](const char* file) {
    SDL_Surface* image = Load(file, false);
    EXPECT_NE(image, nullptr) << file;
    if (image) Blit(image, cell, 0, 0);
    SDL_FreeSurface(image);
  };
  // Column 2, row 1 lands at (640, 240). The cell is also saved alone, and copying leaves its
  // contents in place for later use.
  auto place = [&](int column, int row, const char* name) {
    Blit(cell, sheet, 320 * column, 240 * row);
    SaveScreenshot(cell, std::string("cargohopper-art-") + name + ".png");
  };

  picture(AssetFile::SplashOne);
  place(0, 0, "splash-one");
  picture(AssetFile::SplashTwo);
  place(1, 0, "splash-two");
  picture(AssetFile::MenuBackground);
  PutText(cell, big, 20, 69, "[");
  PutText(cell, big, 285, 69, "]");
  PutTextCentred(cell, big, 70, "Start Game");
  PutTextCentred(cell, big, 120, "Scores");
  PutTextCentred(cell, big, 170, "Quit");
  place(2, 0, "menu");
  picture(AssetFile::Winner);
  place(0, 1, "winner");
  picture(AssetFile::Outro);
  {
    // The credits are drawn on a surface of their own, filled with the key, so that only the
    // letters reach the outro picture. Text is centred on this 200-pixel width, not on the screen.
    SDL_Surface* credits = Canvas(screen, 200, 140);
    Fill(credits, 0, 0, 200, 140, KeyRed, KeyGreen, KeyBlue);
    SDL_SetColorKey(credits, SDL_SRCCOLORKEY,
                    SDL_MapRGB(credits->format, KeyRed, KeyGreen, KeyBlue));
    const char* lines[] = {"2026 The Cargohopper crew",
                           "Thanks to",
                           "everyone who flew",
                           "Tested by",
                           "the night shift",
                           "the day shift",
                           "and",
                           "our families",
                           "Pictures made in code"};
    // One row for each entry of lines, so both arrays and the loop's 9 must change together.
    const int ys[] = {0, 24, 36, 48, 60, 72, 84, 96, 120};
    for (int i = 0; i < 9; ++i) PutTextCentred(credits, small, ys[i], lines[i]);
    Blit(credits, cell, 115, 60);
    SDL_FreeSurface(credits);
  }
  place(1, 1, "outro");
  picture(AssetFile::NameEntryBackground);
  PutTextCentred(cell, big, 110, "GAME OVER");
  PutText(cell, small, 70, 150, "Name :");
  PutText(cell, small, 70, 170, "Level: 3");
  PutText(cell, small, 70, 190, "Money: 123.45");
  PutText(cell, small, 130, 150, "B");
  PutText(cell, small, 140, 150, "W");
  PutText(cell, small, 150, 150, "M");
  place(2, 1, "name-entry");
  picture(AssetFile::ScoresBackground);
  PutText(cell, small, 60, 20, "Player");
  PutText(cell, small, 120, 20, "Level");
  PutText(cell, small, 220, 20, "Score");
  // Rows run from y 50 to 185. Every third name uses wide letters, and row 0 has the longest
  // score, to show how close the columns come.
  for (int i = 0; i < 10; ++i) {
    const int y = 50 + 15 * i;
    PutText(cell, small, 60, y, i % 3 ? "AAA" : "WMQ");
    PutText(cell, small, 120, y, i ? "0" : "4");
    PutText(cell, small, 220, y, i ? "0.00" : "1234.56");
  }
  place(0, 2, "scores");

  // A flight scene at half the screen, shown twice the size: sprites at the game's offsets.
  {
    SDL_Surface* scene = Canvas(screen, 160, 120);
    SDL_Surface* backdrop = Load(AssetFile::SplashTwo, false);
    // The negative offset shows the middle of the full-screen picture: its point (80, 60) falls on
    // the scene's corner.
    Blit(backdrop, scene, -80, -60);
    SDL_FreeSurface(backdrop);
    SDL_Surface* tile = Load(AssetFile::PlatformTile, true);
    for (int i = 0; i < 3; ++i) Blit(tile, scene, 10 + 24 * i, 100);
    SDL_FreeSurface(tile);
    SDL_Surface* gate = Load(AssetFile::Stargate, true);
    Blit(gate, scene, 100, 40);
    SDL_Surface* truck = Load(AssetFile::TruckRight, true);
    Blit(truck, scene, 100 + 20, 40 + 20);  // inside the pass window
    SDL_FreeSurface(gate);
    SDL_FreeSurface(truck);
    // The first truck stands on the platform: 76 plus its 24 rows gives 100, the tiles' top. An
    // empty flame place is null and is skipped below.
    struct {
      const char* truck;
      int x, y;
      const char* flames[2];
    } shots[] = {{AssetFile::TruckRightGear, 20, 76, {AssetFile::FlameDown, nullptr}},
                 {AssetFile::TruckLeft, 20, 20, {AssetFile::FlameRight, AssetFile::FlameUp}},
                 {AssetFile::TruckRight, 60, 20, {AssetFile::FlameLeft, AssetFile::FlameDown}},
                 {AssetFile::TruckLeftGear, 60, 60, {nullptr, nullptr}}};
    for (const auto& s : shots) {
      SDL_Surface* t = Load(s.truck, true);
      Blit(t, scene, s.x, s.y);
      SDL_FreeSurface(t);
      for (const char* flame : s.flames) {
        if (!flame) continue;
        SDL_Surface* f = Load(flame, true);
        // A std::string makes the comparisons below go by text; two plain char pointers would be
        // compared by address.
        const std::string name = flame;
        // Offsets count from the truck's top-left corner: the right flame of the truck at (20, 20)
        // goes to (34, 29), its up flame to (30, 21).
        const int dx = name == AssetFile::FlameDown    ? 10
                       : name == AssetFile::FlameUp    ? 10
                       : name == AssetFile::FlameRight ? 14
                                                       : 5;
        const int dy = name == AssetFile::FlameDown ? 20 : name == AssetFile::FlameUp ? 1 : 9;
        Blit(f, scene, s.x + dx, s.y + dy);
        SDL_FreeSurface(f);
      }
    }
    SDL_Surface* cargo = Load(AssetFile::Cargo, true);
    Blit(cargo, scene, 20 - 14, 20 - 2);  // carried behind the left-facing truck
    Blit(cargo, scene, 10, 100 - 22);     // waiting on the platform
    SDL_FreeSurface(cargo);
    // Doubling 160x120 fills the cell exactly. The status band must come after this, or it would
    // be covered.
    BlitScaled(scene, cell, 0, 0, 2);
    SDL_FreeSurface(scene);
    // The status band at its real size over the top.
    Fill(cell, 0, 0, 320, 10, 110, 160, 160);
    Fill(cell, 0, 10, 320, 10, 200, 160, 160);
    PutText(cell, small, 60, 0, "Fee: $9.87");
    PutTextCentred(cell, small, 9, "Target Platform: 3");
    PutText(cell, small, 220, 0, "Money: $1234.50");
    Fill(cell, 0, 12, 10, 5, 0, 255, 0);
    SDL_Surface* arrow = Load(AssetFile::ArrowLeftDown, true);
    Blit(arrow, cell, 260, 10);
    SDL_FreeSurface(arrow);
    SDL_Surface* life = Load(AssetFile::LifeSymbol, true);
    // The symbols start at x 2, 10, 18 and 26.
    for (int i = 0; i < 4; ++i) Blit(life, cell, 2 + 8 * i, 2);
    SDL_FreeSurface(life);
  }
  // The zoom below reads the flight scene back from the cell, so it has to run before the cell is
  // filled again.
  place(1, 2, "flight");
  {
    // The status band's left and right halves and the flight scene's trucks, four times
    // the size, to judge single pixels.
    SDL_Surface* zoom = Canvas(screen, 960, 400);
    SDL_Surface* part = Canvas(screen, 160, 20);
    // Each band half is 160 wide and three times that is 480, so the second half starts where the
    // first ends. The trucks' 240 columns at four times fill all 960.
    SDL_Rect left = {0, 0, 160, 20}, right = {160, 0, 160, 20}, trucks = {0, 0, 240, 60};
    SDL_BlitSurface(cell, &left, part, nullptr);
    BlitScaled(part, zoom, 0, 0, 3);
    SDL_BlitSurface(cell, &right, part, nullptr);
    BlitScaled(part, zoom, 480, 0, 3);
    SDL_FreeSurface(part);
    part = Canvas(screen, 240, 60);
    // Cell rows 30 to 89 are scene rows 15 to 44, which hold both trucks drawn at y 20.
    trucks.y = 30;
    SDL_BlitSurface(cell, &trucks, part, nullptr);
    BlitScaled(part, zoom, 0, 70, 4);
    SDL_FreeSurface(part);
    part = Canvas(screen, 320, 20);
    Fill(part, 0, 0, 320, 20, 200, 160, 160);
    // The two lines together run through the characters from '!' to '~' in order; the second adds
    // a price and letters that reach below the line.
    PutText(part, small, 1, 0, "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVW");
    PutText(part, small, 1, 10, "XYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~ Fee: $10.00 g,j;p");
    BlitScaled(part, zoom, 0, 320, 3);
    SDL_FreeSurface(part);
    SaveScreenshot(zoom, "cargohopper-art-zoom.png");
    SDL_FreeSurface(zoom);
  }

  // Both fonts with every glyph, and the sprites twice the size.
  Fill(cell, 0, 0, 320, 240, 40, 44, 60);
  PutText(cell, small, 2, 2, "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVW");
  PutText(cell, small, 2, 12, "XYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~  Fee: $10.00");
  PutText(cell, big, 2, 24, "ABCDEFGHIJKLMNOPQ");
  PutText(cell, big, 2, 54, "RSTUVWXYZ 0123456");
  PutText(cell, big, 2, 84, "789 abcdefghijklm");
  PutText(cell, big, 2, 114, "nopqrstuvwxyz[]!?");
  {
    const char* sprites[] = {AssetFile::TruckRight,     AssetFile::TruckRightGear,
                             AssetFile::Cargo,          AssetFile::LifeSymbol,
                             AssetFile::ArrowRightUp,   AssetFile::ArrowLeftUp,
                             AssetFile::ArrowRightDown, AssetFile::ArrowLeftDown,
                             AssetFile::Stargate,       AssetFile::PlatformTile};
    // Sprites flow from left to right, each taking twice its width plus 4, and start a new row
    // when the next would pass x 320. A 24-wide truck moves x from 2 to 54.
    int x = 2, y = 146;
    for (const char* file : sprites) {
      // Loaded without a key, so the transparent areas show up in the key colour.
      SDL_Surface* s = Load(file, false);
      if (x + 2 * s->w > 320) x = 2, y += 50;
      BlitScaled(s, cell, x, y, 2);
      x += 2 * s->w + 4;
      SDL_FreeSurface(s);
    }
  }
  place(2, 2, "fonts-and-sprites");
  EXPECT_FALSE(SaveScreenshot(sheet, "cargohopper-art-sheet.png").empty());

  SDL_FreeSurface(cell);
  SDL_FreeSurface(sheet);
  // The image goes first, since its pointer is read from the font structure that free then
  // releases.
  for (BitmapFont* font : {small, big}) {
    SDL_FreeSurface(font->image);
    free(font);
  }
  StopSdl();
}
