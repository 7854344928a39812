// The program's start, its paced loop and its end.
#include "startup.h"

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include "assets.h"
#include "frame_pacer.h"
#include "frame_step.h"
#include "handheld.h"
#include "start_up.h"

namespace {

void runMainLoop() {
  const PacerClock clock = {GetTicks, Delay};
  FramePacer pacer = StartFramePacer(FramePeriodMs, clock);
  while (!loop.quitRequested) {
    runFrame();
    if (!loop.quitRequested) WaitForNextFrame(&pacer, clock);
  }
}

}  // namespace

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
  OpenPad();  // also: the keyboard in its place, without one
  openFont();
  OpenAudio();  // without a sound device the game plays silently
  SeedRandom(static_cast<unsigned>(TimeNow()));
  loadImages();
  loadSounds();
  return assetsComplete() ? StartResult::Ready : StartResult::MissingAsset;
}

void leaveSepulcrino() {
  freeImages();
  freeSounds();
  ReturnToSystemMenu();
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
