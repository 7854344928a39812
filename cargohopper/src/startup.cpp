// Start-up, the run and leaving: Init SDL, screen, audio, cursor, pad and assets; then the
// volume, the frame loop, and the hand-back to the system menu.
#include "startup.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <cstdio>
#include <cstdlib>

#include "frame_loop.h"
#include "game_assets.h"
#include "handheld.h"
#include "score_place.h"
#include "seams.h"
#include "start_up.h"

namespace {

constexpr int StartVolume = 128;

void Progress(const char* line) { printf("%s\n", line); }

// atexit keeps every registration; a test may run the program more than once.
void QuitSdlAtExit() {
  static bool registered = false;
  if (!registered) atexit(SDL_Quit);
  registered = true;
}

}  // namespace

int StartCargohopper() {
  Progress("Init SDL");
  if (StartSdl(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
    fprintf(stderr, "SDL could not be initialized: %s\n", SDL_GetError());
    return 1;
  }
  Progress("INITSCREEN");
  gameScreen = OpenScreen(16, SDL_HWSURFACE | SDL_DOUBLEBUF);
  Progress("INITSCREEN : DONE");
  if (!gameScreen) {
    fprintf(stderr, "SDL could not set videomode: %s\n", SDL_GetError());
    return 1;
  }
  Progress("INITAUDIO");
  if (OpenAudio() < 0) {
    PrintStartupFailure("Unable to open audio!\n");
    exit(1);
  }
  Progress("SDL running");
  SDL_ShowCursor(SDL_DISABLE);
  OpenPad();
  // Every screen needs its pictures: a hole in data/ ends the program before play.
  LoadGameAssets(gameScreen);
  return assetMissing ? 1 : 0;
}

int RunCargohopper() {
  PlaceScoreTableForPlayer();
  const bool started = StartCargohopper() == 0;
  if (started) {
    MixerVolume(-1, StartVolume);
    QuitSdlAtExit();
    RunFrameLoop();
  }
  Mix_CloseAudio();
  ReturnToSystemMenu();
  // Only reached when the system menu could not be started.
  return started && !assetMissing ? 0 : 1;
}
