// The computer's search: a random openable tomb inside an interval narrowed by hints.
#include "computer.h"

#include <cstdlib>

#include "animations.h"

// Picks a random tomb between two exclusive bounds, retries until it can be opened, and narrows
// the bounds by the hint that opening gives.
SearchRange computerRange;

SearchRange::SearchRange() { reset(); }

void SearchRange::reset() {
  low = -1;
  high = TombCount;
}

void SearchRange::raiseLow(int tomb) {
  if (low < tomb) low = tomb;
}

void SearchRange::lowerHigh(int tomb) {
  if (high > tomb) high = tomb;
}

// With the bounds (-1, 100) this is rand() % 100, so 0..99; at least one number must lie between
// them, or the modulus is zero.
int SearchRange::pick() const { return low + 1 + rand() % (high - low - 1); }

TombState playComputerTurn() {
  int tomb = computerRange.pick();
  while (!isOpenable(field.stateAt(tomb))) tomb = computerRange.pick();
  startOpening(tomb);
  const TombState result = field.open(tomb);
  if (result == TombState::HintEarlier) computerRange.lowerHigh(tomb);
  if (result == TombState::HintLater) computerRange.raiseLow(tomb);
  return result;
}
