// The started-game fixture and its helpers.
#include "game_fixture.h"

#include <cstring>

int systemMenuCalls = 0;

namespace {

void recordSystemMenu() { ++systemMenuCalls; }
unsigned fixedSeed() { return 1234; }

// True when the 20x20 block at (x, y) of the screen equals `expected` at (x, y).
bool sameBlock(SDL_Surface* expected, int x, int y) {
  for (int row = 0; row < TombPitch; ++row) {
    for (int col = 0; col < TombPitch; ++col) {
      if (!(ReadRgb(screen, x + col, y + row) == ReadRgb(expected, x + col, y + row))) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

void SepulcrinoGame::SetUp() {
  returnToSystemMenu = recordSystemMenu;
  randomSeed = fixedSeed;
  ASSERT_EQ(startSepulcrino(), StartResult::Ready);
}

void SepulcrinoGame::TearDown() {
  freeImages();
  freeSounds();
  SDL_Quit();
}

void SepulcrinoGame::frames(int count) {
  for (int i = 0; i < count; ++i) runFrame();
}

void SepulcrinoGame::pressAndRelease(int button) {
  PressPad(button);
  ReleasePad(button);
}

void SepulcrinoGame::startGame(int mode) {
  playerMode = mode;
  pressAndRelease(A);
  frames(1);
}

void SepulcrinoGame::openWithCursor(int tomb) {
  cursorRow = tomb / FieldColumns;
  cursorCol = tomb % FieldColumns;
  pressAndRelease(A);
  frames(1);
}

int SepulcrinoGame::tombImageShownAt(int tomb) {
  const int x = tombX(tomb), y = tombY(tomb);
  SDL_Surface* expected =
      SDL_CreateRGBSurface(SDL_SWSURFACE, ScreenWidth, ScreenHeight, 32, screen->format->Rmask,
                           screen->format->Gmask, screen->format->Bmask, 0);
  int found = -1;
  for (int image = 0; image <= TombImageCount && found < 0; ++image) {
    SDL_BlitSurface(backgroundImage, nullptr, expected, nullptr);
    if (image > 0) {
      SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
      SDL_BlitSurface(tombImage(image), nullptr, expected, &at);
    }
    if (sameBlock(expected, x, y)) found = image;
  }
  SDL_FreeSurface(expected);
  return found;
}

void SepulcrinoGame::openByComputer(int tomb) {
  playerMode = 1;
  turn = 2;
  computerRange.low = tomb - 1;
  computerRange.high = tomb + 1;
  frames(1);
}

bool showsImage(SDL_Surface* image, int x, int y) {
  const bool keyed = image->flags & SDL_SRCCOLORKEY;
  for (int row = 0; row < image->h; ++row) {
    for (int col = 0; col < image->w; ++col) {
      const Uint8 index = static_cast<const Uint8*>(image->pixels)[row * image->pitch + col];
      if (keyed && index == image->format->colorkey) continue;
      if (!(ReadRgb(image, col, row) == ReadRgb(screen, x + col, y + row))) return false;
    }
  }
  return true;
}
