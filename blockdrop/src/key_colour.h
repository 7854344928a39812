// The key colour, pure green: the picture generator paints it where the tiles, the digits and
// the badge are transparent, and the game makes it their colour key.
#pragma once

#include <cstdint>

struct KeyRgb {
  uint8_t r, g, b;
};

constexpr KeyRgb keyGreen = {0, 255, 0};

// Its raw pixel value in the pictures' own 24- and 32-bit formats. Green is the middle byte
// whichever end red and blue take, as long as they are 0.
static_assert(keyGreen.r == 0 && keyGreen.b == 0, "the key's pixel value is its green alone");
constexpr uint32_t keyGreenPixel = uint32_t{keyGreen.g} << 8;
