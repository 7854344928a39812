// The generated data folder: every picture is a palette picture (cheap to blit), has the
// size its place on the screen needs and loads with the raw colour key the game sets; the
// sounds have the mixer's format.
#include <SDL/SDL_image.h>
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets.h"
#include "data_files.h"
#include "harness.h"

namespace {

struct PictureCase {
  std::string file;
  int key;            // transparent palette index; -1 for a picture with no colour key
  int width, height;  // 0: any
};

std::vector<PictureCase> pictures() {
  std::vector<PictureCase> cases = {
      {BackgroundFile, -1, 320, 240}, {TitleFile, -1, 0, 0},      {EndFile, 0, 0, 0},
      {VersusFile, 0, 20, 20},        {ScoreBackFile, 0, 20, 20}, {SelectionFile, 0, 20, 20},
      {CursorFile, 1, 20, 20},        {HelpFile, 1, 20, 20},
  };
  for (int i = 1; i <= PlayerImageCount; ++i) cases.push_back({playerFile(i), 0, 20, 20});
  for (int i = 0; i < DigitImageCount; ++i) cases.push_back({digitFile(i), 0, 20, 20});
  for (int i = 1; i <= TombImageCount; ++i) cases.push_back({tombFile(i), 0, 20, 20});
  return cases;
}

int pixelsWithIndex(SDL_Surface* image, int index) {
  int count = 0;
  for (int y = 0; y < image->h; ++y) {
    for (int x = 0; x < image->w; ++x) {
      count += static_cast<const Uint8*>(image->pixels)[y * image->pitch + x] == index;
    }
  }
  return count;
}

}  // namespace

TEST(SepulcrinoData, EveryPictureIsAPlainPaletteImageOfItsSize) {
  ASSERT_NE(StartSdlWithScreen(32), nullptr);
  for (const PictureCase& c : pictures()) {
    SCOPED_TRACE(c.file);
    SDL_Surface* image = IMG_Load(dataPath(c.file).c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, c.width ? c.width : image->w);
    EXPECT_EQ(image->h, c.height ? c.height : image->h);
    // 8-bit, no alpha channel and no tRNS chunk (which would set a key of its own): it blits
    // through a lookup table, per-surface alpha fades it and a raw key is a palette index.
    EXPECT_EQ(image->format->BitsPerPixel, 8);
    EXPECT_EQ(image->format->Amask, 0u);
    EXPECT_FALSE(image->flags & SDL_SRCCOLORKEY);
    if (c.key >= 0) {
      EXPECT_GT(pixelsWithIndex(image, c.key), 0);
    }
    SDL_FreeSurface(image);
  }
  // The title picture sits at (42, 0) above the menu, whose first line is at y 150.
  SDL_Surface* title = IMG_Load(dataPath(TitleFile).c_str());
  ASSERT_NE(title, nullptr);
  EXPECT_LE(42 + title->w, 320);
  EXPECT_LE(title->h, 150);
  SDL_FreeSurface(title);
  StopSdl();
}

// The game's own reader takes every picture with the sizes and palette it asks for.
TEST(SepulcrinoData, EveryPictureReadsAsTheGameReadsIt) {
  ASSERT_NE(StartSdlWithScreen(32), nullptr);
  ASSERT_EQ(imageFiles().size(), static_cast<size_t>(ImageCount));
  for (const ImageFile& file : imageFiles()) {
    SCOPED_TRACE(file.path);
    std::string bytes, why, problem;
    ASSERT_TRUE(ReadWholeFile(file.path.c_str(), PictureFileLimit, &bytes, &why)) << why;
    SDL_Surface* image = decodeImage(file, bytes, &problem);
    EXPECT_NE(image, nullptr) << problem;
    SDL_FreeSurface(image);
  }
  StopSdl();
}

TEST(SepulcrinoData, CursorIsTwentyPixelsSquareWithIndexOneTransparent) {
  SDL_Surface* screen = StartSdlWithScreen(32);
  ASSERT_NE(screen, nullptr);
  SDL_Surface* cursor = IMG_Load(dataPath(CursorFile).c_str());
  ASSERT_NE(cursor, nullptr) << IMG_GetError();
  EXPECT_EQ(cursor->w, 20);
  EXPECT_EQ(cursor->h, 20);
  ASSERT_EQ(cursor->format->BitsPerPixel, 8);
  SDL_SetColorKey(cursor, SDL_SRCCOLORKEY, 1);

  // Blit over grey: the centre shows the grey through, the corner bracket is drawn.
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 90, 90, 90));
  SDL_Rect at = {100, 20, 0, 0};
  SDL_BlitSurface(cursor, nullptr, screen, &at);
  EXPECT_EQ(ReadRgb(screen, 110, 30), (Rgb{90, 90, 90}));
  EXPECT_EQ(ReadRgb(screen, 101, 21), (Rgb{0xff, 0xd8, 0x4a}));
  SaveScreenshot(screen, "sepulcrino-cursor.png");
  SDL_FreeSurface(cursor);
  StopSdl();
}

TEST(SepulcrinoData, SoundsAreShortStereoSixteenBitWavsAtTheMixerRate) {
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0);
  for (const char* file : {OpenSoundFile, SearchSoundFile, OhhSoundFile, ClapSoundFile}) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    ASSERT_NE(SDL_LoadWAV(dataPath(file).c_str(), &spec, &samples, &bytes), nullptr) << file;
    EXPECT_EQ(spec.freq, 22050) << file;
    EXPECT_EQ(spec.format, AUDIO_S16LSB) << file;
    EXPECT_EQ(spec.channels, 2) << file;
    const double seconds = bytes / (22050.0 * 4);
    EXPECT_GT(seconds, 0.2) << file;
    EXPECT_LT(seconds, 2.0) << file;
    SDL_FreeWAV(samples);
  }
  SDL_Quit();
}

TEST(SepulcrinoData, FontOpensAtTwelvePoints) {
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont(dataPath(FontFile).c_str(), 12);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  TTF_CloseFont(font);
  TTF_Quit();
}
