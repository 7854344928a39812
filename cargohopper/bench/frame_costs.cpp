// Steps cargohopper through every screen, one counted frame at a time, for
// scripts/frame-costs (run under callgrind from a folder with a copy of data/: a game's end
// writes the score table). Frames run through the game's own frame step, on a clock that
// moves on by a period after each frame, with pad events pushed as the pad sends them:
//   splashes (both fades), the menu, the score table, a first game (countdown, level start,
//   flight, pause, the stargate into level 2, a crash with the last truck, the explosion,
//   the name entry), a second game that passes the last stargate (the winner picture), and
//   the closing picture.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "asset_files.h"
#include "end_screens.h"
#include "flight.h"
#include "frame_cost.h"
#include "frame_loop.h"
#include "frame_screens.h"
#include "game_assets.h"
#include "game_state.h"
#include "harness.h"
#include "level.h"
#include "screen_stack.h"
#include "seams.h"
#include "startup.h"

using framecost::Count;
using framecost::Kind;

namespace {

constexpr int SteadyFrames = 5;       // counted frames of a still screen after its first
constexpr int LongestSequence = 400;  // frames; a screen that stays longer is a fault
// Inside the stargate's window, wherever the view is (see the flight's stargate test).
constexpr float InStargateX = 24, InStargateY = 24;

Uint32 clockTicks = 100000;
Uint32 ClockTicks() { return clockTicks; }
void StayHere(const char*, const char*) {}

bool OnTop(ScreenHandler handler) { return topScreen && topScreen->handler == handler; }

bool Frame(Kind kind, const std::string& label) {
  bool running = true;
  Count(kind, label, [&running] { running = RunOneFrame(); });
  clockTicks += FramePeriodMs;
  return running;
}

void Frames(Kind kind, const std::string& label, int count) {
  for (int i = 0; i < count; ++i) Frame(kind, label);
}

// The button is held in the next frame and released by its event in the one after.
void PressForOneFrame(int button, Kind kind, const std::string& label) {
  PressPad(button);
  Frame(kind, label);
  ReleasePad(button);
}

// Counts frames while `handler` is on top, the first as `first`; false when it was not on
// top at all or never left.
bool WhileOnTop(ScreenHandler handler, Kind first, Kind then, const std::string& label) {
  Kind kind = first;
  for (int i = 0; i < LongestSequence; ++i) {
    if (!OnTop(handler)) {
      if (i == 0) fprintf(stderr, "frame costs: no %s\n", label.c_str());
      return i > 0;
    }
    Frame(kind, label);
    kind = then;
  }
  fprintf(stderr, "frame costs: %s did not end\n", label.c_str());
  return false;
}

bool FadingIn(SDL_Surface* picture) {
  return (picture->flags & SDL_SRCALPHA) && picture->format->alpha < SDL_ALPHA_OPAQUE;
}

// A splash's frames, each a fade frame while `next` fades in over it.
bool Splash(ScreenHandler handler, SDL_Surface* next, const std::string& label) {
  Frame(Kind::First, label);
  for (int i = 0; i < LongestSequence; ++i) {
    if (!OnTop(handler)) return true;
    framecost::CountWithKindAfter(
        label, Kind::Fade, Kind::Steady, [] { RunOneFrame(); }, [next] { return FadingIn(next); });
    clockTicks += FramePeriodMs;
  }
  return false;
}

// From the menu's countdown to the first flight frame of the level just loaded.
bool CountdownAndLevelStart(Kind levelStart, const std::string& levelStartLabel) {
  Frame(Kind::Steady, "countdown set-up");
  if (!WhileOnTop(CountdownScreen, Kind::First, Kind::Steady, "countdown")) return false;
  Frame(levelStart, levelStartLabel);
  return OnTop(FlightScreen) && Frame(Kind::First, "flight, first frame of a level");
}

void PutTruckAt(float x, float y) {
  truck->x = x;
  truck->y = y;
  truck->vx = truck->vy = 0;
}

// Holds `button` for `count` flight frames, the truck put back at the start before each.
void Fly(int button, int count) {
  PressPad(button);
  for (int i = 0; i < count; ++i) {
    PutTruckAt(static_cast<float>(startX), static_cast<float>(startY));
    Frame(Kind::Steady, "flight");
  }
  ReleasePad(button);
}

bool Pause() {
  PressForOneFrame(START, Kind::Steady, "flight");
  if (!OnTop(PauseScreen)) return false;
  Frame(Kind::First, "pause");
  Frames(Kind::Steady, "pause", SteadyFrames);
  PressForOneFrame(START, Kind::Steady, "pause");
  return OnTop(FlightScreen);
}

// The truck out of the area: it crashes in this frame and explodes in the following ones.
bool Crash() {
  PutTruckAt(TruckMaxX + 1, TruckMaxY + 1);
  Frame(Kind::Steady, "flight, the truck crashes");
  for (int i = 0; i < LongestSequence && exploding; ++i) Frame(Kind::Steady, "explosion");
  return !exploding;
}

// From the game's end to the menu: the name entry and saving the score.
bool NameEntry() {
  if (!OnTop(GameOverSetupScreen)) return false;
  Frame(Kind::Load, "game-over set-up");
  Frame(Kind::First, "name entry");
  Frames(Kind::Steady, "name entry", 30);  // one whole blink of the edited letter
  PressForOneFrame(UP, Kind::Steady, "name entry");
  PressForOneFrame(START, Kind::Load, "name entry, saves the score");
  return OnTop(MenuScreen);
}

bool StartGame() {
  menuSelection = 0;
  PressForOneFrame(A, Kind::Load, "menu, loads level 1");
  return OnTop(CountdownSetupScreen);
}

bool Scores() {
  menuSelection = 1;
  PressForOneFrame(A, Kind::Steady, "menu");
  Frame(Kind::Load, "score table set-up");
  Frame(Kind::First, "score table");
  Frames(Kind::Steady, "score table", SteadyFrames);
  PressForOneFrame(A, Kind::Steady, "score table");
  return OnTop(MenuScreen);
}

// Level 1, a pause, the stargate into level 2, and the last truck lost there.
bool GameOver() {
  if (!StartGame()) return false;
  if (!CountdownAndLevelStart(Kind::Load, "level start, loads the sounds and arrows")) return false;
  Fly(UP, SteadyFrames);
  Fly(RIGHT, SteadyFrames);
  if (!Pause()) return false;
  target = 0;
  PutTruckAt(InStargateX, InStargateY);
  Frame(Kind::Load, "flight, passes a stargate: loads the next level");
  if (!CountdownAndLevelStart(Kind::First, "level start")) return false;
  lives = 1;
  return Crash() && NameEntry();
}

// A game that passes the last level's stargate.
bool Winner() {
  if (!StartGame() || !CountdownAndLevelStart(Kind::First, "level start")) return false;
  currentLevel = LastLevel;
  target = 0;
  PutTruckAt(InStargateX, InStargateY);
  Frame(Kind::Steady, "flight, passes the last stargate");
  if (!OnTop(WinnerScreen)) return false;
  Frame(Kind::First, "winner");
  Frames(Kind::Steady, "winner", SteadyFrames);
  PressForOneFrame(A, Kind::Steady, "winner");
  return NameEntry();
}

bool Quit() {
  menuSelection = 2;
  PressForOneFrame(A, Kind::Steady, "menu");
  if (!OnTop(OutroSetupScreen)) return false;
  Frame(Kind::Load, "closing picture set-up");
  return WhileOnTop(OutroScreen, Kind::First, Kind::Steady, "closing picture") && !topScreen;
}

bool AllScreens() {
  if (!Splash(SplashOneScreen, splashTwoImage, "splash 1") ||
      !Splash(SplashTwoScreen, menuBackground, "splash 2") || !OnTop(MenuScreen)) {
    return false;
  }
  Frame(Kind::First, "menu after the splashes");
  Frames(Kind::Steady, "menu after the splashes", SteadyFrames);
  return Scores() && GameOver() && Winner() && Quit();
}

}  // namespace

int main() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  systemSeam.ticks = ClockTicks;
  systemSeam.exec = StayHere;
  if (StartCargohopper() != 0) {
    fprintf(stderr, "frame costs: cargohopper did not start (run it from a folder with data/)\n");
    return 1;
  }
  framecost::CountStartUp("start-up, exec to the first splash");
  BeginFrameLoop();
  if (!AllScreens()) {
    fprintf(stderr, "frame costs: cargohopper did not go through its screens as expected\n");
    return 1;
  }
  return 0;
}
