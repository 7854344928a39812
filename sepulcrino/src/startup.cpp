// The program's start, its paced loop and its end.
#include "startup.h"

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <cstdlib>
#include <ctime>

#include "assets.h"
#include "frame_step.h"
#include "handheld.h"
#include "start_up.h"

namespace {

unsigned secondsNow() { return static_cast<unsigned>(time(nullptr)); }

void runMainLoop() {
  FramePacer pacer = StartFramePacer(FramePeriodMs, frameClock);
  while (!loop.quitRequested) {
    runFrame();
    if (!loop.quitRequested) WaitForNextFrame(&pacer, frameClock);
  }
}

}  // namespace

PacerClock frameClock = {SDL_GetTicks, SDL_Delay};
unsigned (*randomSeed)() = secondsNow;
void (*returnToSystemMenu)() = ReturnToSystemMenu;

StartResult startSepulcrino() {
  if (StartSdl(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) {
    ReportSilentFailure("sepulcrino", "cannot start SDL");
    return StartResult::NoScreen;
  }
  screen = OpenScreen(32, 0);
  SDL_WM_SetCaption("Sepulcrino", "Sepulcrino");
  if (!screen) {
    ReportSilentFailure("sepulcrino", "cannot open the screen");
    return StartResult::NoScreen;
  }
  SDL_ShowCursor(SDL_DISABLE);
  OpenPad();
  keyboardIsPad = KeyboardReplacesPad();
  openFont();
  OpenAudio();  // without a sound device the game plays silently
  srand(randomSeed());
  loadImages();
  loadSounds();
  return assetsComplete() ? StartResult::Ready : StartResult::MissingAsset;
}

void leaveSepulcrino() {
  freeImages();
  freeSounds();
  returnToSystemMenu();
}

int runSepulcrino() {
  switch (startSepulcrino()) {
    case StartResult::NoScreen: return 1;
    case StartResult::MissingAsset:
      // A game with holes in it is not played; the font goes too, unlike after play.
      TTF_CloseFont(font);
      font = nullptr;
      leaveSepulcrino();
      return 1;
    case StartResult::Ready: break;
  }
  runMainLoop();
  leaveSepulcrino();
  return 0;
}
