// Plays blockdrop by script for scripts/record-games: the program itself (its command line
// too, so `--record FILE` records the run), with two players who look at the wells after every
// tick and queue pad events. Each places its piece where it leaves the fewest holes and the
// lowest stack, taking turns: player 0 with the stick (UP turns, LEFT and RIGHT move, DOWN
// drops), player 1 with Y, A, B and X. Once both wells have cleared rows, START.
#include <SDL/SDL.h>

#include <cstring>

#include "blockdrop.h"
#include "handheld.h"
#include "harness.h"
#include "seams.h"

namespace {

constexpr int Rows = 18, Columns = 12;  // with the border
constexpr int GiveUpTicks = 3000;

struct Plan {
  int rotation = 0, column = 0;
};

struct PlayerState {
  bool planned = false;
  Plan plan;
  int held = -1;  // a button held until its goal is met
  Sint16 lastY = 0;
};

PlayerState players[2];
int turnOf = 0;  // the player acting now
int ticks = 0;
int rowsCleared[2] = {0, 0};
int lastWellCells[2] = {0, 0};
bool started = false, ended = false;

using Well = Uint8[Rows][Columns];

void CopyWell(int p, Well well) { memcpy(well, &pan[216 * p], 216); }

const Sint8* Cells(int kind, int rotation) { return &_Block[2 * (16 * (kind - 1) + 4 * rotation)]; }

bool Fits(const Well well, int kind, int rotation, int x, int row) {
  const Sint8* c = Cells(kind, rotation);
  for (int i = 0; i < 4; ++i) {
    const int r = row + c[2 * i + 1] + 1, col = x + c[2 * i] + 1;
    if (r < 0 || r >= Rows || col < 0 || col >= Columns || well[r][col]) return false;
  }
  return true;
}

// Lower is better: holes, then height; full rows count strongly for.
int Score(Well well) {
  int full = 0, holes = 0, height = 0;
  for (int r = 1; r <= 16; ++r) {
    bool isFull = true;
    for (int c = 1; c <= 10; ++c) isFull = isFull && well[r][c];
    full += isFull;
  }
  for (int c = 1; c <= 10; ++c) {
    bool seen = false;
    for (int r = 1; r <= 16; ++r) {
      if (well[r][c]) {
        if (!seen) height += 17 - r;
        seen = true;
      } else if (seen) {
        ++holes;
      }
    }
  }
  return holes * 50 + height * 2 - full * 200;
}

int CellsIn(int p) {
  int n = 0;
  for (int r = 1; r <= 16; ++r)
    for (int c = 1; c <= 10; ++c) n += pan[216 * p + 12 * r + c] != 0;
  return n;
}

// The best rotation and column from where the piece is now.
Plan Choose(int p) {
  Well well;
  CopyWell(p, well);
  const int kind = block[2 * p];
  const int row = my[p] / 50;
  const Sint8* now = Cells(kind, rotate[p]);
  for (int i = 0; i < 4; ++i) well[row + now[2 * i + 1] + 1][mx[p] + now[2 * i] + 1] = 0;
  Plan best;
  int bestScore = 1 << 30;
  for (int turns = 0; turns < 4; ++turns) {
    const int rotation = (rotate[p] + turns) % 4;
    if (!Fits(well, kind, rotation, mx[p], row + 1)) continue;
    for (int x = -2; x <= 11; ++x) {
      bool reachable = true;
      for (int step = mx[p]; step != x && reachable; step += x > step ? 1 : -1) {
        reachable = Fits(well, kind, rotation, step + (x > step ? 1 : -1), row + 1);
      }
      if (!reachable || !Fits(well, kind, rotation, x, row + 1)) continue;
      int r = row + 1;
      while (Fits(well, kind, rotation, x, r + 1)) ++r;
      Well placed;
      memcpy(placed, well, sizeof placed);
      const Sint8* c = Cells(kind, rotation);
      for (int i = 0; i < 4; ++i) placed[r + c[2 * i + 1] + 1][x + c[2 * i] + 1] = 1;
      const int score = Score(placed) + turns;
      if (score < bestScore) {
        bestScore = score;
        best = {rotation, x};
      }
    }
  }
  return best;
}

void Hold(PlayerState& s, int button) {
  if (s.held == button) return;
  if (s.held >= 0) ReleasePad(s.held);
  if (button >= 0) PressPad(button);
  s.held = button;
}

// One player's step after a tick; true when its piece has locked.
bool Steer(int p) {
  PlayerState& s = players[p];
  const bool newPiece = my[p] < s.lastY;
  s.lastY = my[p];
  if (newPiece) {
    Hold(s, -1);
    s.planned = false;
    return true;
  }
  if (!s.planned) {
    s.plan = Choose(p);
    s.planned = true;
  }
  const int turnButton = p == 0 ? UP : Y;
  const int leftButton = p == 0 ? LEFT : A;
  const int rightButton = p == 0 ? RIGHT : B;
  const int dropButton = p == 0 ? DOWN : X;
  if (rotate[p] != s.plan.rotation) {
    // One turn a press: press, and release after the next tick.
    Hold(s, s.held == turnButton ? -1 : turnButton);
  } else if (mx[p] != s.plan.column) {
    Hold(s, mx[p] < s.plan.column ? rightButton : leftButton);
  } else {
    Hold(s, dropButton);
  }
  return false;
}

void AfterEveryTick() {
  if (ended) return;
  ++ticks;
  for (int p = 0; p < 2; ++p) {
    const int cells = CellsIn(p);
    if (cells < lastWellCells[p]) ++rowsCleared[p];
    lastWellCells[p] = cells;
  }
  if ((rowsCleared[0] > 0 && rowsCleared[1] > 0) || ticks > GiveUpTicks) {
    for (PlayerState& s : players) Hold(s, -1);
    PressPad(START);
    ended = true;
    return;
  }
  if (!started) {
    for (int p = 0; p < 2; ++p) players[p].lastY = my[p];
    started = true;
    return;
  }
  const int other = 1 - turnOf;
  // The other player's piece falls meanwhile; its lock only ends its plan.
  if (my[other] < players[other].lastY) players[other].planned = false;
  players[other].lastY = my[other];
  if (Steer(turnOf)) turnOf = other;
}

}  // namespace

int main(int argc, char** argv) {
  TakeDesktopOptions(argc, argv, "Blockdrop");
  afterTick = AfterEveryTick;
  return RunBlockdrop();
}
