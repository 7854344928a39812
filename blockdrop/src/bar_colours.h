// The colour of the frame bars around each well, defined once for the picture generator that
// paints them into the background, the game that repaints their inner edges every tick, and
// the tests.
#pragma once

#include <cstdint>

struct BarColour {
  uint8_t r, g, b;
};

constexpr BarColour wellBarColour[2] = {{109, 207, 246},   // left well: light blue
                                        {122, 204, 200}};  // right well: aqua
