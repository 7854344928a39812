// The tomb field: random draws decide what a tomb turns out to be when it is opened.
#include "tomb_field.h"

#include <cstdlib>

#include "computer.h"

// Up to three random draws against the field's ease settle an attempt, and the outcome stays in
// the shared field until the next reset. A new game and a new hunt both go through that reset, and
// both clear the computer's range with it.
TombField field;

namespace {

int draw10() { return rand() % 10; }

}  // namespace

TombField::TombField() {
  reset(9);
  hidden = -1;
}

void TombField::reset(int newEase) {
  ease = newEase > 9 ? 9 : (newEase < 0 ? 0 : newEase);
  hidden = rand() % TombCount;
  for (TombState& tomb : tombs) tomb = TombState::Closed;
}

TombState TombField::stateAt(int tomb) const {
  if (tomb < 0 || tomb >= TombCount) return TombState::Empty;
  return tombs[tomb];
}

TombState TombField::open(int tomb) {
  if (tomb < 0 || tomb >= TombCount) return TombState::Empty;
  TombState& state = tombs[tomb];
  if (!isOpenable(state)) return state;
  // At ease 9 no draw of 0 to 9 is higher, so nothing sticks; at ease 5 the draws 6 to 9 do.
  if (draw10() > ease) {
    state = TombState::Stuck;
  } else if (tomb == hidden) {
    state = TombState::Found;
  } else if (draw10() > ease) {
    state = draw10() > 3 ? TombState::Silent : TombState::Empty;
  } else {
    state = hidden < tomb ? TombState::HintEarlier : TombState::HintLater;
  }
  return state;
}

void newGame() {
  field.reset(9);
  computerRange.reset();
  score1 = 0;
  score2 = 0;
  turn = 1;
  cursorCol = 5;
  cursorRow = 5;
}

int easeForTotalScore(int total) {
  // Totals 0 to 2 give 9 and 3 to 5 give 8; from 12 on it stays 5.
  int ease = 9 - total / 3;
  if (ease > 9) ease = 9;
  if (ease <= 4) ease = 5;
  return ease;
}

void nextHunt() {
  field.reset(easeForTotalScore(score1 + score2));
  computerRange.reset();
}
