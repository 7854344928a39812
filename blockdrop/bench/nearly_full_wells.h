// The heaviest tick to draw: both wells nearly full. Shared by the benchmark, the tests and
// whatever else counts the tick's cost, so that they all measure the same wells.
#pragma once

#include "blockdrop.h"

// Empties both wells, then fills rows 3 to 15 of each but for one hole a row, so no row is
// ever removed. The falling pieces of a started game stay above, in rows 0 to 2.
inline void FillWellsNearlyFull() {
  ClearWells();
  for (int p = 0; p < 2; ++p) {
    for (int r = 3; r <= 15; ++r) {
      for (int c = 0; c < 10; ++c) {
        if (c != (r * 3 + p) % 10) {
          pan[216 * p + 12 * (r + 1) + c + 1] = static_cast<Uint8>(1 + (r + c) % 7);
        }
      }
    }
  }
}
