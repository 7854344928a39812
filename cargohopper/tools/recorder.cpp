// Plays cargohopper by script for scripts/record-games: the program itself (its command line
// too, so `--record FILE` records the run), with a player who looks at the top screen between
// frames and queues pad events: the first splash runs out, START cuts the second short, the
// score table and back, a game whose trucks all fall and crash, a name entered, and "Quit"
// with the closing picture cut short.
#include <SDL/SDL.h>

#include <vector>

#include "end_screens.h"
#include "flight.h"
#include "frame_screens.h"
#include "handheld.h"
#include "harness.h"
#include "screen_stack.h"
#include "startup.h"

namespace {

// What the player does on a screen: after `after` frames on top, a tap of each button in
// turn, `gap` frames apart.
struct Visit {
  ScreenHandler screen;
  int after;
  std::vector<int> taps;
};

// Every visit in order; a screen not listed next is waited out.
const std::vector<Visit> script = {
    {SplashTwoScreen, 30, {START}},
    {MenuScreen, 20, {DOWN, A}},  // "Scores"
    {ScoresScreen, 40, {A}},
    {MenuScreen, 20, {UP, A}},  // "Start Game": every truck falls and crashes
    {NameEntryScreen, 30, {UP, UP, RIGHT, DOWN, RIGHT, UP, START}},
    {MenuScreen, 20, {DOWN, DOWN, A}},  // "Quit"
    {OutroScreen, 60, {START}},
};
constexpr int Gap = 8;  // frames between taps: longer than the menu's repeat

size_t visit = 0;
int framesOnTop = 0;
size_t tap = 0;
int release = -1;
ScreenHandler lastTop = nullptr;

void Act() {
  if (release >= 0) {
    ReleasePad(release);
    release = -1;
  }
  const ScreenHandler top = topScreen ? topScreen->handler : nullptr;
  framesOnTop = top == lastTop ? framesOnTop + 1 : 0;
  lastTop = top;
  if (visit >= script.size() || top != script[visit].screen) return;
  const Visit& v = script[visit];
  if (framesOnTop < v.after || (framesOnTop - v.after) % Gap != 0) return;
  PressPad(v.taps[tap]);
  release = v.taps[tap];
  if (++tap == v.taps.size()) {
    tap = 0;
    ++visit;
  }
}

// The pacer's sleep, once a frame: the player acts, then the sleep happens.
void SleepAndPlay(Uint32 ms) {
  Act();
  DefaultSystemSeam.delay(ms);
}

}  // namespace

int main(int argc, char** argv) {
  TakeDesktopOptions(argc, argv, "Cargohopper");
  systemSeam.delay = SleepAndPlay;
  return RunCargohopper();
}
