// Plays sepulcrino by script for scripts/record-games: the program itself (its command line
// too, so `--record FILE` records the run), with a player who looks at the game between frames
// and queues pad events. It goes to the help and back, sets the target to 1, plays one game
// against the computer (a wrong tomb first, then the hiding place), starts a second game and
// gives it up with START, and leaves with START on the title.
#include <SDL/SDL.h>

#include "game_state.h"
#include "handheld.h"
#include "harness.h"
#include "startup.h"
#include "tomb_field.h"

namespace {

struct Player {
  int step = 0;        // where the script stands
  int wait = 0;        // frames to let pass before the next action
  int held = -1;       // a direction held to move the cursor
  int release = -1;    // a button to release in the next frame
  int wrongTomb = -1;  // the first tomb the player opens
  bool openedWrong = false;
};

Player player;

void Press(int button) {
  PressPad(button);
  player.release = button;
}

// Moves the cursor one step at a time towards `tomb` by holding a direction; true once there.
bool CursorTo(int tomb) {
  const int row = tomb / FieldColumns, col = tomb % FieldColumns;
  int want = -1;
  if (cursorRow != row) want = cursorRow < row ? DOWN : UP;
  if (want < 0 && cursorCol != col) want = cursorCol < col ? RIGHT : LEFT;
  if (want != player.held && player.held >= 0) {
    ReleasePad(player.held);
    player.held = -1;
    return false;
  }
  if (want >= 0 && player.held < 0) {
    PressPad(want);
    player.held = want;
  }
  return want < 0;
}

// A human's move in Play: the wrong tomb first, then the hiding place.
void PlayHumanTurn() {
  if (player.wrongTomb < 0) player.wrongTomb = field.hidden == 0 ? 99 : field.hidden - 1;
  const bool wrong = !player.openedWrong && isOpenable(field.stateAt(player.wrongTomb));
  const int tomb = wrong ? player.wrongTomb : field.hidden;
  if (!CursorTo(tomb)) return;
  player.openedWrong = true;
  Press(A);
}

// Between two frames: act on what the game shows.
void Act() {
  if (player.release >= 0) {
    ReleasePad(player.release);
    player.release = -1;
    return;
  }
  if (player.wait > 0) {
    --player.wait;
    return;
  }
  switch (player.step) {
    case 0:  // the title, then the help above its first line
      Press(UP);
      player.wait = 40;
      ++player.step;
      break;
    case 1:  // back to the title; to the target line, down to 1, back up to the players
      if (gameState == GameState::Help) {
        Press(A);
      } else if (menuItem == 0 && targetScore != 1) {
        Press(DOWN);
      } else if (menuItem == 1 && targetScore != 1) {
        Press(LEFT);
      } else if (menuItem == 1) {
        Press(UP);
      } else {
        Press(X);  // one player against the computer
        ++player.step;
      }
      player.wait = 5;
      break;
    case 2:  // the game, until the result screen has gone back to the title
      if (gameState == GameState::Play && isHumanTurn()) PlayHumanTurn();
      if (gameState == GameState::Title) {
        if (player.held >= 0) ReleasePad(player.held);
        player.held = -1;
        player.wait = 20;
        ++player.step;
      }
      break;
    case 3:  // a second game, given up after a few frames
      Press(B);
      player.wait = 30;
      ++player.step;
      break;
    case 4:
      Press(START);
      player.wait = 20;
      ++player.step;
      break;
    case 5:
      Press(START);  // leaves the program
      ++player.step;
      break;
    default: break;
  }
}

// The pacer's sleep, once a frame: the player acts, then the sleep happens.
void SleepAndPlay(Uint32 ms) {
  Act();
  DefaultSystemSeam.delay(ms);
}

}  // namespace

int main(int argc, char** argv) {
  TakeDesktopOptions(argc, argv, "Sepulcrino");
  systemSeam.delay = SleepAndPlay;
  return runSepulcrino();
}
