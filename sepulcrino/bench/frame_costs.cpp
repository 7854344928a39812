// Steps sepulcrino through every screen, one counted frame at a time, for scripts/frame-costs
// (run under callgrind from the folder that holds data/): start-up, title, help, Play, a tomb
// opening, the occupant's search, the discovery, the result, a full field and the computer's
// move. Two players on one pad, so nobody moves by itself until the computer is asked to.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "animations.h"
#include "frame_cost.h"
#include "frame_step.h"
#include "game_state.h"
#include "harness.h"
#include "startup.h"
#include "tomb_field.h"

using framecost::Count;
using framecost::Kind;

namespace {

constexpr int SteadyFrames = 5;       // counted frames of a still screen after its first
constexpr int LongestSequence = 400;  // frames; a sequence that runs longer is a fault

void stayHere(const char*, const char*) {}
time_t fixedTime() { return 1234; }

void frame(Kind kind, const std::string& label) { Count(kind, label, runFrame); }

void frames(Kind kind, const std::string& label, int count) {
  for (int i = 0; i < count; ++i) frame(kind, label);
}

// Down and up, taken in the next frame.
void press(int button) {
  PressPad(button);
  ReleasePad(button);
}

// Counts the frames of a timed sequence until it leaves `state`; false when the game was not
// in that state at all or never left it.
bool whileIn(GameState state, const std::string& label) {
  for (int i = 0; i < LongestSequence; ++i) {
    if (gameState != state) {
      if (i == 0) fprintf(stderr, "frame costs: no %s\n", label.c_str());
      return i > 0;
    }
    frame(Kind::Steady, label);
  }
  fprintf(stderr, "frame costs: %s did not end\n", label.c_str());
  return false;
}

// A human's face button on `tomb`, then the opening that follows it.
bool openTomb(int tomb) {
  cursorRow = tomb / FieldColumns;
  cursorCol = tomb % FieldColumns;
  press(A);
  frame(Kind::Steady, "play, a tomb opens");
  return whileIn(GameState::Opening, "tomb opening");
}

int anyTombBut(int tomb) { return tomb == 0 ? 1 : 0; }

}  // namespace

int main() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  systemSeam.exec = stayHere;
  systemSeam.now = fixedTime;
  if (startSepulcrino() != StartResult::Ready) {
    fprintf(stderr, "frame costs: sepulcrino did not start (run it from the folder with data/)\n");
    return 1;
  }
  framecost::CountStartUp("start-up, exec to the title");

  frame(Kind::First, "title");
  frames(Kind::Steady, "title", SteadyFrames);
  press(UP);
  frame(Kind::First, "help");
  frames(Kind::Text, "help", SteadyFrames);
  press(A);
  frame(Kind::Steady, "title");

  playerMode = 2;
  targetScore = 1;  // the first find ends the game
  press(A);
  frame(Kind::First, "play");
  frames(Kind::Steady, "play", SteadyFrames);
  // Every tomb but the hiding place holds an occupant who points (the field is at its
  // easiest at the start), whose search follows; the hiding place ends the game.
  if (!openTomb(anyTombBut(field.hidden)) ||
      !whileIn(GameState::OccupantSearch, "occupant search")) {
    return 1;
  }
  if (!openTomb(field.hidden) || !whileIn(GameState::Discovery, "discovery") ||
      !whileIn(GameState::Result, "result")) {
    return 1;
  }
  frame(Kind::Steady, "title");

  press(A);
  frame(Kind::Steady, "play");
  for (int tomb = 0; tomb < TombCount; ++tomb) {
    if (tomb != field.hidden) field.tombs[tomb] = static_cast<TombState>(1 + tomb % 6);
  }
  frames(Kind::Steady, "play, 100 tombs shown", SteadyFrames);

  playerMode = 1;
  turn = 2;
  frame(Kind::Steady, "play, the computer opens a tomb");
  if (!whileIn(GameState::Opening, "tomb opening")) return 1;
  return 0;
}
