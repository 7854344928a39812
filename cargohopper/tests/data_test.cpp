// The generated data folder: every file the game checks at start-up loads as what it is,
// pictures have the sizes their places on the screen need, keyed sprites keep their solid
// pixels apart from the key in the 16-bit screen format, both fonts follow the marker rules,
// the game's texts fit where it draws them, and the sounds have the mixer's format.
#include <SDL/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "assets.h"
#include "data_files.h"
#include "harness.h"
#include "key_colour.h"
#include "sfont.h"

namespace {

Uint32 RawPixel(SDL_Surface* s, int x, int y) { return GetPixel(s, x, y); }

SDL_Color ColourAt(SDL_Surface* s, int x, int y) {
  SDL_Color c = {0, 0, 0, 0};
  SDL_GetRGB(RawPixel(s, x, y), s->format, &c.r, &c.g, &c.b);
  return c;
}

bool IsKey(SDL_Color c) { return c.r == KeyRed && c.g == KeyGreen && c.b == KeyBlue; }
bool IsMagenta(SDL_Color c) { return c.r == 255 && c.g == 0 && c.b == 255; }

// A font and its image, freed at the end of the test.
struct OwnedFont {
  BitmapFont* font = nullptr;
  explicit OwnedFont(SDL_Surface* image) : font(OpenBitmapFont(image)) {
    if (!font && image) SDL_FreeSurface(image);
  }
  ~OwnedFont() {
    if (!font) return;
    SDL_FreeSurface(font->image);
    free(font);
  }
  OwnedFont(const OwnedFont&) = delete;
  OwnedFont& operator=(const OwnedFont&) = delete;
};

// Loaded as the game loads it: converted to the screen or as it is, as its table row says.
SDL_Surface* LoadFontImage(const char* file) {
  SDL_Surface* image = IMG_Load(file);
  if (!image || !FindAsset(file)->converted) return image;
  SDL_Surface* screenFormat = SDL_DisplayFormat(image);
  SDL_FreeSurface(image);
  return screenFormat;
}

class CargohopperData : public ::testing::Test {
 protected:
  void SetUp() override { screen = StartSdlWithScreen(16); }
  void TearDown() override { StopSdl(); }
  SDL_Surface* screen = nullptr;
};

struct SizeCase {
  const char* file;
  int minWidth, maxWidth, minHeight, maxHeight;
};

// Tighter than what the game accepts: the sizes that the places where the game draws each
// sprite allow.
const SizeCase Sizes[] = {
    // The crash test and the landing foot line take the truck as 24x24.
    {AssetFile::TruckRight, 24, 24, 24, 24},
    {AssetFile::TruckRightGear, 24, 24, 24, 24},
    {AssetFile::TruckLeft, 24, 24, 24, 24},
    {AssetFile::TruckLeftGear, 24, 24, 24, 24},
    // The pass window lies 16 to 32 pixels from the stargate's corner.
    {AssetFile::Stargate, 33, 64, 33, 64},
    // The waiting cargo's top stands 22 pixels above its platform; carried, it hangs 14
    // pixels behind the truck.
    {AssetFile::Cargo, 6, 14, 22, 22},
    // Lives stand 8 pixels apart from row 2 in the 20-row status band.
    {AssetFile::LifeSymbol, 4, 8, 4, 18},
    // Flames hang at the truck's nozzles, a few pixels from its edges.
    {AssetFile::FlameLeft, 2, 10, 2, 10},
    {AssetFile::FlameRight, 2, 10, 2, 10},
    {AssetFile::FlameUp, 2, 10, 2, 10},
    {AssetFile::FlameDown, 2, 10, 2, 10},
    // One tile of a platform; its top three rows are the landing band.
    {AssetFile::PlatformTile, 24, 24, 3, 12},
    // Arrows stand at (260, 10), in the lower half of the status band.
    {AssetFile::ArrowRightUp, 8, 30, 4, 10},
    {AssetFile::ArrowLeftUp, 8, 30, 4, 10},
    {AssetFile::ArrowRightDown, 8, 30, 4, 10},
    {AssetFile::ArrowLeftDown, 8, 30, 4, 10},
};

bool IsFullScreen(const Asset& row) {
  return row.sizes.minWidth == 320 && row.sizes.maxWidth == 320 && row.sizes.minHeight == 240 &&
         row.sizes.maxHeight == 240;
}

}  // namespace

TEST_F(CargohopperData, EveryStartUpFileLoadsAsWhatItIs) {
  ASSERT_NE(screen, nullptr);
  for (const Asset& row : AssetTable()) {
    const char* file = row.path;
    SCOPED_TRACE(file);
    if (row.sound) {
      SDL_AudioSpec spec;
      Uint8* samples = nullptr;
      Uint32 bytes = 0;
      ASSERT_NE(SDL_LoadWAV(file, &spec, &samples, &bytes), nullptr) << SDL_GetError();
      SDL_FreeWAV(samples);
      continue;
    }
    SDL_Surface* image = IMG_Load(file);
    ASSERT_NE(image, nullptr) << IMG_GetError();
    SDL_FreeSurface(image);
  }
  // The build never writes a score table: a player's table must not be overwritten.
  EXPECT_NE(access(AssetFile::Scores, F_OK), 0);
}

TEST_F(CargohopperData, PicturesHaveTheSizesTheirPlacesAllow) {
  ASSERT_NE(screen, nullptr);
  for (const Asset& row : AssetTable()) {
    if (row.sound) continue;
    SCOPED_TRACE(row.path);
    SDL_Surface* image = IMG_Load(row.path);
    ASSERT_NE(image, nullptr) << IMG_GetError();
    char text[96];
    EXPECT_TRUE(SizeFits(row.sizes, image->w, image->h, text, sizeof text)) << text;
    SDL_FreeSurface(image);
  }
  for (const SizeCase& c : Sizes) {
    SCOPED_TRACE(c.file);
    SDL_Surface* image = IMG_Load(c.file);
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_GE(image->w, c.minWidth);
    EXPECT_LE(image->w, c.maxWidth);
    EXPECT_GE(image->h, c.minHeight);
    EXPECT_LE(image->h, c.maxHeight);
    SDL_FreeSurface(image);
  }
}

// The full-screen pictures are palette pictures: loading and converting a 24-bit one costs
// a frame three times as much.
TEST_F(CargohopperData, FullScreenPicturesArePalettePictures) {
  for (const Asset& row : AssetTable()) {
    if (!IsFullScreen(row)) continue;
    SCOPED_TRACE(row.path);
    SDL_Surface* image = IMG_Load(row.path);
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->format->BitsPerPixel, 8);
    EXPECT_NE(image->format->palette, nullptr);
    SDL_FreeSurface(image);
  }
}

// Transparent pixels hold exactly the KeyColour, and after the conversion to the screen's
// format a pixel is the key's value exactly when it was transparent: no solid pixel would
// vanish, and the terrain test's free-space value stays the key's alone.
TEST_F(CargohopperData, SpritesKeepSolidPixelsApartFromTheKey) {
  ASSERT_NE(screen, nullptr);
  const Uint32 key = SDL_MapRGB(screen->format, KeyRed, KeyGreen, KeyBlue);
  ASSERT_EQ(key, 0x6659u);
  for (const Asset& row : AssetTable()) {
    if (!row.keyed) continue;
    const char* file = row.path;
    SCOPED_TRACE(file);
    SDL_Surface* image = IMG_Load(file);
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->flags & SDL_SRCCOLORKEY) << "no key of its own (tRNS)";
    EXPECT_EQ(image->format->Amask, 0u);
    SDL_Surface* converted = SDL_DisplayFormat(image);
    ASSERT_NE(converted, nullptr);
    int transparent = 0, solid = 0;
    for (int y = 0; y < image->h; ++y) {
      for (int x = 0; x < image->w; ++x) {
        const bool clear = IsKey(ColourAt(image, x, y));
        (clear ? transparent : solid) += 1;
        ASSERT_EQ(RawPixel(converted, x, y) == key, clear) << "pixel " << x << "," << y;
      }
    }
    EXPECT_GT(solid, 0);
    if (strcmp(file, AssetFile::PlatformTile) == 0) {
      EXPECT_EQ(transparent, 0) << "a platform is solid to land on";
    } else {
      EXPECT_GT(transparent, 0);
    }
    SDL_FreeSurface(converted);
    SDL_FreeSurface(image);
  }
}

// The crash test samples the terrain at the truck's left edge and just past its right edge,
// and the landing test puts the feet on row 24: the body spans the picture's width from the
// top rows down, and only a lowered gear reaches the bottom row.
TEST_F(CargohopperData, TruckBodyFillsItsPictureAndOnlyTheGearReachesTheBottom) {
  ASSERT_NE(screen, nullptr);
  const struct {
    const char* file;
    bool gearOut;
  } trucks[] = {{AssetFile::TruckRight, false},
                {AssetFile::TruckLeft, false},
                {AssetFile::TruckRightGear, true},
                {AssetFile::TruckLeftGear, true}};
  for (const auto& t : trucks) {
    SCOPED_TRACE(t.file);
    SDL_Surface* image = IMG_Load(t.file);
    ASSERT_NE(image, nullptr);
    int left = image->w, right = -1, top = image->h, bottom = -1;
    for (int y = 0; y < image->h; ++y) {
      for (int x = 0; x < image->w; ++x) {
        if (IsKey(ColourAt(image, x, y))) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 23);
    EXPECT_LE(top, 5);
    if (t.gearOut) {
      EXPECT_EQ(bottom, 23);
    } else {
      EXPECT_GE(bottom, 16);
      EXPECT_LE(bottom, 20);
    }
    SDL_FreeSurface(image);
  }
}

struct FontCase {
  const char* file;
  int maxHeight;
};

const FontCase Fonts[] = {{AssetFile::SmallFont, 10}, {AssetFile::BigFont, 40}};

// Row 0: a marker run before every glyph from '!' to '~' and after the last one, the first
// at x 0; the bottom-left pixel is the transparent colour, which no marker and no glyph
// pixel shares; every glyph has ink.
TEST_F(CargohopperData, FontsFollowTheMarkerRules) {
  ASSERT_NE(screen, nullptr);
  constexpr int Glyphs = 126 - 33 + 1;
  for (const FontCase& c : Fonts) {
    SCOPED_TRACE(c.file);
    SDL_Surface* original = IMG_Load(c.file);
    ASSERT_NE(original, nullptr);
    // Stored as a palette picture whose palette holds exact magenta.
    ASSERT_EQ(original->format->BitsPerPixel, 8);
    const Uint32 markerIndex = SDL_MapRGB(original->format, 255, 0, 255);
    EXPECT_TRUE(IsMagenta(original->format->palette->colors[markerIndex]));
    EXPECT_FALSE(original->flags & SDL_SRCCOLORKEY);
    SDL_Surface* image = LoadFontImage(c.file);
    ASSERT_NE(image, nullptr);
    EXPECT_LE(image->h, c.maxHeight);
    const Uint32 marker = SDL_MapRGB(image->format, 255, 0, 255);
    const Uint32 clear = RawPixel(image, 0, image->h - 1);
    EXPECT_NE(clear, marker);
    for (int x = 0; x < image->w; ++x) {
      // The scan finds markers exactly where magenta was painted.
      EXPECT_EQ(RawPixel(image, x, 0) == marker, IsMagenta(ColourAt(original, x, 0))) << x;
    }
    const SDL_Color clearColour = ColourAt(original, 0, original->h - 1);
    OwnedFont owned(image);
    const BitmapFont* font = owned.font;
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->runCount, Glyphs + 1);
    EXPECT_EQ(font->markerEdges[0], 0);
    const Sint32* e = font->markerEdges;
    for (int glyph = 0; glyph < Glyphs; ++glyph) {
      SCOPED_TRACE("glyph " + std::string(1, static_cast<char>(33 + glyph)));
      int ink = 0;
      for (int y = 1; y < image->h; ++y) {
        for (int x = e[2 * glyph + 1]; x < e[2 * glyph + 2]; ++x) {
          const SDL_Color was = ColourAt(original, x, y);
          const bool transparent =
              was.r == clearColour.r && was.g == clearColour.g && was.b == clearColour.b;
          // A glyph pixel that became the transparent value would vanish.
          ASSERT_EQ(RawPixel(image, x, y) == clear, transparent) << x << "," << y;
          EXPECT_FALSE(IsMagenta(was));
          ink += !transparent;
        }
      }
      EXPECT_GT(ink, 0);
    }
    SDL_FreeSurface(original);
  }
}

struct TextCase {
  bool big;
  const char* text;
  int x;      // where the game starts it; -1: centred on the screen
  int right;  // it must end at or before this x
};

// Texts as the game draws them, with the room each has before the next thing on its row.
const TextCase Texts[] = {
    {false, "Fee: $10.00", 60, 140},         // status band, left of the centred line
    {false, "Money: $9999.99", 220, 320},    // status band, right edge
    {false, "Target Platform: 8", -1, 258},  // centred, clear of the arrow at 260
    {false, "Pass the stargate!", -1, 258},
    {false, "[Start] to continue - [X] to quit", -1, 320},
    {false, "Name :", 70, 128},  // the letters start at 130
    {false, "Money: 9999.99", 70, 320},
    {false, "Player", 60, 118},  // score table columns at 60, 120, 220
    {false, "Level", 120, 218},
    {false, "WWW", 60, 118},
    {false, "99999.99", 220, 320},
    {true, "Start Game", -1, 284},  // between the brackets at 20 and 285
    {true, "Scores", -1, 284},
    {true, "GAME OVER", -1, 320},
    {true, "PAUSE", -1, 320},
    {true, "]", 285, 320},
};

TEST_F(CargohopperData, GameTextsFitWhereTheGameDrawsThem) {
  ASSERT_NE(screen, nullptr);
  OwnedFont small(LoadFontImage(AssetFile::SmallFont));
  OwnedFont big(LoadFontImage(AssetFile::BigFont));
  ASSERT_NE(small.font, nullptr);
  ASSERT_NE(big.font, nullptr);
  const int bracketEnd = 20 + MeasureText(big.font, "[");
  for (const TextCase& c : Texts) {
    SCOPED_TRACE(c.text);
    const BitmapFont* font = c.big ? big.font : small.font;
    const int width = MeasureText(font, c.text);
    const int x = c.x >= 0 ? c.x : 320 / 2 - width / 2;
    EXPECT_LE(x + width, c.right);
    if (c.big && c.x < 0) {
      EXPECT_GT(x, bracketEnd);
    }
  }
  // The name entry places its letters 10 pixels apart; a space is as wide as '!'.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const char text[2] = {letter, 0};
    EXPECT_LE(MeasureText(small.font, text), 10) << letter;
  }
  for (const BitmapFont* font : {small.font, big.font}) {
    EXPECT_GE(MeasureText(font, " "), 3);
    EXPECT_LT(MeasureText(font, " "), MeasureText(font, "M"));
  }
  // Two status lines of ten and ten rows fill the 20-row band.
  EXPECT_LE(small.font->image->h - 1, 10);
}

TEST(CargohopperSounds, StereoSixteenBitAtTheMixerRateAndTheRocketLoopsWithoutASeam) {
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0);
  const struct {
    const char* file;
    double minSeconds, maxSeconds;
  } sounds[] = {{AssetFile::ExplodeSound, 0.6, 2.0}, {AssetFile::RocketSound, 0.3, 1.2}};
  for (const auto& s : sounds) {
    SCOPED_TRACE(s.file);
    SDL_AudioSpec spec;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(s.file, &spec, &bytes, &length), nullptr) << SDL_GetError();
    EXPECT_EQ(spec.freq, 22050);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    EXPECT_EQ(spec.channels, 2);
    const Sint16* samples = reinterpret_cast<const Sint16*>(bytes);
    const int frames = static_cast<int>(length / 4);
    EXPECT_GE(frames, s.minSeconds * 22050);
    EXPECT_LE(frames, s.maxSeconds * 22050);
    int peak = 0;
    double stepSum = 0;
    for (int i = 0; i < frames; ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(samples[2 * i])));
      if (i > 0) stepSum += std::abs(samples[2 * i] - samples[2 * i - 2]);
    }
    EXPECT_GT(peak, 32767 / 3) << "loud enough to hear";
    if (s.file == AssetFile::RocketSound) {
      // From the last frame back to the first is a step like those within the sound.
      const double meanStep = stepSum / (frames - 1);
      EXPECT_LE(std::abs(samples[0] - samples[2 * frames - 2]), 3 * meanStep);
    }
    SDL_FreeWAV(bytes);
  }
  SDL_Quit();
}
