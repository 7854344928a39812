// The frame loop. Clock, mixer volume and flip go through the seams, so tests step frames.
#include "frame_loop.h"

#include "frame_pacer.h"
#include "handheld.h"
#include "screen_stack.h"
#include "seams.h"

Uint8 padState[PadStateSize] = {};
Uint8* currentPad = padState;
Uint8 quitFlag = 0;
SDL_Surface* gameScreen = nullptr;
FramePacer framePacer = {FramePeriodMs, 0};

namespace {

constexpr int MaxVolume = 128;  // SDL_mixer's MIX_MAX_VOLUME

PacerClock SeamClock() { return PacerClock{GetTicks, Delay}; }

void SetPad(int code, Uint8 held) {
  if (code >= 0 && code < PadStateSize) padState[code] = held;
}

void TakeEvents() {
  SDL_Event event;
  while (NextEvent(&event, EventWait::Poll)) {
    switch (event.type) {
      case SDL_KEYDOWN: SetPad(KeyToPadButton(event.key.keysym.sym), 1); break;
      case SDL_KEYUP: SetPad(KeyToPadButton(event.key.keysym.sym), 0); break;
      case SDL_JOYBUTTONDOWN: SetPad(event.jbutton.button, 1); break;
      case SDL_JOYBUTTONUP: SetPad(event.jbutton.button, 0); break;
      case SDL_QUIT: quitFlag = 1; break;
      default: break;
    }
  }
}

// Events, volume, L+R, and the pad published to the screens.
void TakeFrameInput() {
  TakeEvents();
  if (padState[VOLUP]) StepVolumeUp();
  if (padState[VOLDOWN]) StepVolumeDown();
  // Both shoulders end the program at once: this frame is neither drawn nor flipped.
  if (padState[L] && padState[R]) EmptyScreenStack();
  currentPad = padState;
}

// The top screen and the flip; false when the loop ends.
bool RunTopScreen() {
  if (!topScreen) return false;
  topScreen->handler(gameScreen);
  FlipScreen(gameScreen);
  return !quitFlag;
}

}  // namespace

void StepVolumeUp() {
  const int louder = MixerVolume(-1, -1) + VolumeStep;
  MixerVolume(-1, louder >= MaxVolume ? MaxVolume : louder);
}

void StepVolumeDown() {
  const int quieter = MixerVolume(-1, -1) - VolumeStep;
  MixerVolume(-1, quieter < 0 ? 0 : quieter);
}

void BeginFrameLoop() {
  for (Uint8& entry : padState) entry = 0;
  // The first frame is due at once: it is drawn, and the schedule waits from then on.
  framePacer = FramePacer{FramePeriodMs, GetTicks()};
}

bool RunOneFrame() {
  TakeFrameInput();
  return RunTopScreen();
}

void RunFrameLoop() {
  BeginFrameLoop();
  if (quitFlag) return;
  // Each frame waits for its due time after its input and before its drawing.
  do {
    TakeFrameInput();
    WaitForNextFrame(&framePacer, SeamClock());
  } while (RunTopScreen());
}
