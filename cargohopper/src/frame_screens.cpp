// The screens that frame the game: splash fades, title menu, countdown, pause and the closing
// picture with its credits.
#include "frame_screens.h"

#include <cstdio>

#include "asset_files.h"
#include "end_screens.h"
#include "flight.h"
#include "frame_loop.h"
#include "game_assets.h"
#include "game_state.h"
#include "handheld.h"
#include "level.h"
#include "screen_stack.h"
#include "seams.h"
#include "sfont.h"
#include "surfaces.h"

int splashFrame = 0;
Uint8 menuSelection = 0;
Uint8 menuRepeatDelay = 0;
int countdownValue = 3;
Uint32 countdownTicks = 0;
SDL_Surface* outroImage = nullptr;
SDL_Surface* creditsCanvas = nullptr;
int outroFrame = 0;

namespace {

constexpr int SplashFadeStart = 60;  // frames of the first picture alone
constexpr int SplashLastFrame = 84;  // 85 frames in all
constexpr int MenuEntryCount = 3;
constexpr int MenuRepeatFrames = 8;  // a held direction moves again every 9th frame
constexpr Uint32 CountdownStepMs = 1000;
constexpr int OutroLastFrame = 120;  // 122 frames in all
constexpr int CreditsX = 115, CreditsY = 60, CreditsWidth = 200, CreditsHeight = 140;

struct CreditLine {
  int y;
  const char* text;
};
// The year and the makers, thanks, testers, family and graphics; every name is made up.
constexpr CreditLine Credits[] = {
    {0, "2026 The Hopper Crew"},
    {24, "Thanks to"},
    {36, "Captain Loadstar"},
    {48, "Test pilots"},
    {60, "Nova Brightwing"},
    {72, "Rusty Gearbolt"},
    {84, "and"},
    {96, "the Hopper family"},
    {120, "Graphics: Hopper Crew"},
};

// The menu background as a menu frame shows it: menuBackground, with the alpha the splash
// fade left on it, over black. Blended once and copied every frame; blended again when the
// picture or its alpha changes.
struct StoredBlend {
  SDL_Surface* frame = nullptr;
  SDL_Surface* source = nullptr;
  Uint32 alphaFlag = 0;
  Uint8 alpha = 0;
} menuBlend;

void ClearScreen(SDL_Surface* screen) { SDL_FillRect(screen, nullptr, 0); }

void ForgetMenuBlend() {
  SDL_FreeSurface(menuBlend.frame);
  menuBlend = StoredBlend{};
}

// An opaque picture drawn at (0, 0) that covers the whole screen: a clear under it shows
// nothing.
bool CoversScreen(const SDL_Surface* picture, const SDL_Surface* screen) {
  return picture->w >= screen->w && picture->h >= screen->h && picture->format->Amask == 0 &&
         !(picture->flags & SDL_SRCCOLORKEY);
}

// The screen cleared and menuBackground blitted over it, from the stored blend.
void DrawMenuBackground(SDL_Surface* screen) {
  if (!menuBackground) {
    ClearScreen(screen);
    return;
  }
  const SDL_PixelFormat* f = screen->format;
  const Uint32 alphaFlag = menuBackground->flags & SDL_SRCALPHA;
  const Uint8 alpha = menuBackground->format->alpha;
  if (!menuBlend.frame || menuBlend.source != menuBackground || menuBlend.alphaFlag != alphaFlag ||
      menuBlend.alpha != alpha || menuBlend.frame->w != screen->w ||
      menuBlend.frame->h != screen->h || menuBlend.frame->format->BitsPerPixel != f->BitsPerPixel) {
    ForgetMenuBlend();
    menuBlend.frame = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, f->BitsPerPixel,
                                           f->Rmask, f->Gmask, f->Bmask, 0);
    if (!menuBlend.frame) {
      ClearScreen(screen);
      BlitAt(menuBackground, screen, 0, 0);
      return;
    }
    menuBlend.source = menuBackground;
    menuBlend.alphaFlag = alphaFlag;
    menuBlend.alpha = alpha;
    ClearScreen(menuBlend.frame);
    BlitAt(menuBackground, menuBlend.frame, 0, 0);
  }
  BlitAt(menuBlend.frame, screen, 0, 0);
}

bool FaceButtonHeld() {
  return currentPad[Y] || currentPad[X] || currentPad[B] || currentPad[A] || currentPad[START];
}

void ConsumeFaceButtons() {
  currentPad[Y] = currentPad[X] = currentPad[A] = currentPad[B] = currentPad[START] = 0;
}

// One frame of a splash: `first` shown, `second` fading in over it after SplashFadeStart.
void SplashFrame(SDL_Surface* screen, SDL_Surface* first, SDL_Surface* second) {
  if (!CoversScreen(first, screen)) ClearScreen(screen);
  SDL_SetAlpha(first, SDL_SRCALPHA, 255);  // undoes the fade the previous splash left on it
  BlitAt(first, screen, 0, 0);
  const int n = splashFrame;
  splashFrame = n + 1;
  if (n >= SplashFadeStart) {
    SDL_SetAlpha(second, SDL_SRCALPHA, static_cast<Uint8>(10 * (n - SplashFadeStart + 1)));
    BlitAt(second, screen, 0, 0);
  }
  if (n >= SplashLastFrame || currentPad[START]) {
    currentPad[START] = 0;
    splashFrame = 0;
    PopScreen();
  }
}

void ActOnMenuSelection() {
  switch (menuSelection) {
    case 0:
      if (LoadLevel(1)) {
        PushScreen(LevelStartScreen);
        PushScreen(CountdownSetupScreen);
      } else {
        // The menu stays; the press is used up so the level's message is printed once.
        ConsumeFaceButtons();
      }
      break;
    case 1: PushScreen(ScoresSetupScreen); break;
    case 2: PopScreen(); break;
    default: break;
  }
}

void MoveMenuSelection() {
  if (menuRepeatDelay > 0) {
    --menuRepeatDelay;
    if (!currentPad[UP] && !currentPad[DOWN]) menuRepeatDelay = 0;
  } else if (currentPad[UP]) {
    menuRepeatDelay = MenuRepeatFrames;
    menuSelection = menuSelection == 0 ? MenuEntryCount - 1 : menuSelection - 1;
  } else if (currentPad[DOWN]) {
    menuRepeatDelay = MenuRepeatFrames;
    menuSelection = menuSelection == MenuEntryCount - 1 ? 0 : menuSelection + 1;
  }
}

}  // namespace

int SplashOneScreen(SDL_Surface* screen) {
  SplashFrame(screen, splashOneImage, splashTwoImage);
  return 0;
}

int SplashTwoScreen(SDL_Surface* screen) {
  SplashFrame(screen, splashTwoImage, menuBackground);
  return 0;
}

int MenuScreen(SDL_Surface* screen) {
  DrawMenuBackground(screen);
  // The action takes the selection from before this frame's move.
  if (FaceButtonHeld()) ActOnMenuSelection();
  MoveMenuSelection();
  const int bracketY = 69 + 50 * menuSelection;
  PutText(screen, bigFont, 20, bracketY, "[");
  PutText(screen, bigFont, 285, bracketY, "]");
  PutTextCentred(screen, bigFont, 70, "Start Game");
  PutTextCentred(screen, bigFont, 120, "Scores");
  PutTextCentred(screen, bigFont, 170, "Quit");
  return 0;
}

int CountdownSetupScreen(SDL_Surface*) {
  countdownValue = 3;
  countdownTicks = GetTicks();
  PopScreen();
  PushScreen(CountdownScreen);
  return 0;
}

int CountdownScreen(SDL_Surface* screen) {
  ClearScreen(screen);
  char digit[12];
  snprintf(digit, sizeof digit, "%d", countdownValue);
  PutTextCentred(screen, bigFont, 110, digit);
  if (GetTicks() - countdownTicks > CountdownStepMs) {
    countdownTicks = GetTicks();
    --countdownValue;
  }
  if (countdownValue == 0) {
    PopScreen();
    countdownValue = 3;
  }
  return 0;
}

int PauseScreen(SDL_Surface* screen) {
  // The level where the truck stands; the background moves at half the terrain's speed.
  DrawScenery(screen, static_cast<int>(truck->x), static_cast<int>(truck->y));
  PutTextCentred(screen, bigFont, 60, "PAUSE");
  PutTextCentred(screen, smallFont, 100, "[Start] to continue - [X] to quit");
  if (currentPad[START]) {
    currentPad[START] = 0;
    PopScreen();
  }
  if (currentPad[X]) {
    EndThrustSound();  // the game is abandoned: no rocket over the menu, none left for the next
    currentLevel = 1;
    currentPad[X] = 0;
    PopScreen();
    PopScreen();
  }
  return 0;
}

int OutroSetupScreen(SDL_Surface* screen) {
  outroImage = LoadConverted(AssetFile::Outro, false);
  if (!outroImage) {
    // Nothing left to show: the program ends the orderly way, with the file named.
    ReportBadAsset(AssetFile::Outro);
    EmptyScreenStack();
    return 0;
  }
  const SDL_PixelFormat* f = screen->format;
  SDL_FreeSurface(creditsCanvas);
  creditsCanvas = CreateSurface(SDL_HWSURFACE, CreditsWidth, CreditsHeight, f->BitsPerPixel,
                                f->Rmask, f->Gmask, f->Bmask, f->Amask);
  if (!creditsCanvas) {
    // Without memory for the credits the program ends the orderly way, saying why.
    fprintf(stderr, "cargohopper: cannot make the credits: %s\n", SDL_GetError());
    SDL_FreeSurface(outroImage);
    outroImage = nullptr;
    EmptyScreenStack();
    return 0;
  }
  const Uint32 key = SDL_MapRGB(creditsCanvas->format, KeyRed, KeyGreen, KeyBlue);
  SDL_FillRect(creditsCanvas, nullptr, key);
  SDL_SetColorKey(creditsCanvas, SDL_SRCCOLORKEY, key);
  for (const CreditLine& line : Credits) {
    PutTextCentred(creditsCanvas, smallFont, line.y, line.text);
  }
  // The button that chose "Quit" must not end the closing picture at once.
  ConsumeFaceButtons();
  PopScreen();
  PushScreen(OutroScreen);
  return 0;
}

int OutroScreen(SDL_Surface* screen) {
  BlitAt(outroImage, screen, 0, 0);
  BlitAt(creditsCanvas, screen, CreditsX, CreditsY);
  const int n = outroFrame;
  outroFrame = n + 1;
  if (n > OutroLastFrame || FaceButtonHeld()) {
    ReleaseSurface(&outroImage);
    PopScreen();
  }
  return 0;
}

void ResetFrameScreens() {
  splashFrame = 0;
  menuSelection = 0;
  menuRepeatDelay = 0;
  countdownValue = 3;
  countdownTicks = 0;
  ReleaseSurface(&outroImage);
  ReleaseSurface(&creditsCanvas);
  outroFrame = 0;
  ForgetMenuBlend();
}
