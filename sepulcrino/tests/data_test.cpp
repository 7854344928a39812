// The generated data folder: pictures load with the raw colour keys the game sets.
#include <SDL/SDL_image.h>
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include "harness.h"

TEST(SepulcrinoData, CursorIsTwentyPixelsSquareWithIndexOneTransparent) {
  SDL_Surface* screen = StartSdlWithScreen(32);
  ASSERT_NE(screen, nullptr);
  SDL_Surface* cursor = IMG_Load("data/cursor.png");
  ASSERT_NE(cursor, nullptr) << IMG_GetError();
  EXPECT_EQ(cursor->w, 20);
  EXPECT_EQ(cursor->h, 20);
  ASSERT_EQ(cursor->format->BitsPerPixel, 8);
  SDL_SetColorKey(cursor, SDL_SRCCOLORKEY, 1);

  // Blit over grey: the centre shows the grey through, the corner bracket is drawn.
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 90, 90, 90));
  SDL_Rect at = {100, 20, 0, 0};
  SDL_BlitSurface(cursor, nullptr, screen, &at);
  EXPECT_EQ(ReadPixel(screen, 110, 30), (Rgb{90, 90, 90}));
  EXPECT_EQ(ReadPixel(screen, 101, 21), (Rgb{0xff, 0xd8, 0x4a}));
  SaveScreenshot(screen, "sepulcrino-cursor.png");
  SDL_FreeSurface(cursor);
  StopSdl();
}

TEST(SepulcrinoData, FontOpensAtTwelvePoints) {
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont("data/arial.ttf", 12);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  TTF_CloseFont(font);
  TTF_Quit();
}
