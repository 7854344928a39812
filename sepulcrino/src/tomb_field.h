// The ten-by-ten tomb field with its hidden person, the random rules of opening a tomb,
// and the set-up of a new game and of each new hunt.
#pragma once

#include <cstdint>

#include "game_state.h"

enum class TombState : int32_t {
  Found = 0,        // the hiding person, found here
  Closed = 1,       // never opened
  Stuck = 2,        // an attempt failed; may be tried again
  Empty = 3,        // open, nobody inside
  Silent = 4,       // open, an occupant who gives no hint
  HintLater = 5,    // open, the occupant points on: the hiding place has a larger number
  HintEarlier = 6,  // open, the occupant points back: the hiding place has a smaller number
};

// Closed or Stuck: a tomb that an attempt may still open.
inline bool isOpenable(TombState state) {
  return state == TombState::Closed || state == TombState::Stuck;
}

class TombField {
 public:
  TombField();

  // A new hunt: ease clamped into 0..9, a new hiding place, every tomb Closed.
  void reset(int ease);
  // Empty for a number outside 0..99.
  TombState stateAt(int tomb) const;
  // One attempt to open a tomb; returns its state afterwards.
  TombState open(int tomb);

  int32_t hidden;  // tomb of the hiding place; -1 until the first game
  TombState tombs[TombCount];
  int32_t ease;  // 0..9, 9 the easiest: how rarely tombs stick and occupants stay silent
};

extern TombField field;

// Scores 0, player 1 on turn, cursor in the middle, a fresh field at ease 9.
void newGame();
// After a find: a new hiding place at an ease that falls with the total score.
void nextHunt();
// The ease of a new hunt for a total number of finds.
int easeForTotalScore(int total);
