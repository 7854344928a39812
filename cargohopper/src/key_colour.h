// The colour of every transparent pixel of the game's keyed pictures. The game maps it into
// the screen's format; the data generator paints it and keeps every solid colour away from it.
#pragma once

#include <cstdint>

constexpr uint8_t KeyRed = 100, KeyGreen = 200, KeyBlue = 200;
