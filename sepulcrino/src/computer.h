// The computer opponent: an open interval of tomb numbers that must hold the hiding
// place, narrowed by every pointing occupant, and its one move per turn.
#pragma once

#include <cstdint>

#include "tomb_field.h"

class SearchRange {
 public:
  SearchRange();

  void reset();              // the whole field: (-1, 100)
  void raiseLow(int tomb);   // after a HintLater at `tomb`
  void lowerHigh(int tomb);  // after a HintEarlier at `tomb`
  int pick() const;          // a random tomb strictly between the bounds

  int32_t low;   // exclusive: the hiding place has a larger number
  int32_t high;  // exclusive: the hiding place has a smaller number
};

extern SearchRange computerRange;

// Opens one openable tomb inside the range, starting its animation; returns the result.
TombState playComputerTurn();
