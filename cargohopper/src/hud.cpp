// The status display, drawn straight into the screen at the end of every flight frame.
#include "hud.h"

#include <cstdio>

#include "asset_files.h"
#include "game_assets.h"
#include "game_state.h"
#include "handheld.h"
#include "level.h"
#include "sfont.h"
#include "surfaces.h"

SDL_Surface* arrowImages[5] = {};

namespace {

void Fill(SDL_Surface* screen, int x, int y, int w, int h, Uint32 colour) {
  SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                static_cast<Uint16>(h)};
  SDL_FillRect(screen, &r, colour);
}

// Which arrow points from the truck towards the target platform (or the stargate).
int ArrowSlot() {
  if (target == 0) return 1;  // the stargate lies near the terrain's top-left corner
  const int k = target - 1;
  const int left = platformX[k] + platformWidth[k] / 2 < 2 * static_cast<int>(truck->x) ? 1 : 0;
  const int down = platformY[k] >= 2 * static_cast<int>(truck->y) ? 1 : 0;
  return 3 * down + left;
}

}  // namespace

void LoadArrowImagesOnce() {
  const char* files[5] = {AssetFile::ArrowRightUp, AssetFile::ArrowLeftUp, nullptr,
                          AssetFile::ArrowRightDown, AssetFile::ArrowLeftDown};
  for (int slot = 0; slot < 5; ++slot) {
    if (files[slot] && !arrowImages[slot]) arrowImages[slot] = LoadConverted(files[slot], true);
  }
}

void DrawHud(SDL_Surface* screen) {
  SDL_PixelFormat* format = screen->format;
  Fill(screen, 0, 0, ScreenWidth, 10, SDL_MapRGB(format, 110, 160, 160));
  Fill(screen, 0, 10, ScreenWidth, 10, SDL_MapRGB(format, 200, 160, 160));

  char text[64];  // bounded: huge or not-a-number money is cut, never overflows
  if (target != 0) {
    snprintf(text, sizeof text, "Fee: $%.2f", static_cast<double>(fee));
    PutText(screen, smallFont, 60, 0, text);
    snprintf(text, sizeof text, "Target Platform: %i", target);
    PutTextCentred(screen, smallFont, 9, text);
  } else {
    PutTextCentred(screen, smallFont, 9, "Pass the stargate!");
  }
  snprintf(text, sizeof text, "Money: $%.2f", static_cast<double>(money));
  PutText(screen, smallFont, 220, 0, text);

  // Fall-speed lamp: red from 1.0 pixel per frame down, hidden while rising fast.
  const int n = static_cast<int>(static_cast<double>(truck->vy) * 10) + 30;
  if (n >= 0) {
    Fill(screen, 0, 12, 10, 5,
         n > 39 ? SDL_MapRGB(format, 255, 0, 0) : SDL_MapRGB(format, 0, 255, 0));
  }

  BlitAt(arrowImages[ArrowSlot()], screen, 260, 10);

  BlitAt(mapImage, screen, 284, 210);
  Fill(screen, 284 + static_cast<int>(truck->x / 10), 210 + static_cast<int>(truck->y / 10), 2, 2,
       MapDotPixel);

  for (int i = 0; i < lives; ++i) BlitAt(lifeSymbolImage, screen, 2 + 8 * i, 2);
}
