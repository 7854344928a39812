// Repeatable noise and colour arithmetic for the data generators, so that every build
// paints the same pictures.
#pragma once

#include <cstdint>

#include "image_files.h"

// A hash of a position and a salt: the same 32 bits on every machine, unlike rand().
uint32_t NoiseBits(int x, int y, uint32_t salt);
// Noise in 0..1 from 16 of those bits.
double Noise(int x, int y, int salt = 0);

// How a mixed or shaded channel becomes a whole number: to the nearest, or cut down.
enum class Rounding { Nearest, Down };
// t 0 gives a, 1 gives b; t is held to 0..1.
Rgb Mix(Rgb a, Rgb b, double t, Rounding rounding = Rounding::Nearest);
// Brighter above 1, darker below; each channel clipped to 0..255.
Rgb Shade(Rgb c, double factor, Rounding rounding = Rounding::Nearest);

// The colour in the 16-bit screen format (5 bits red, 6 green, 5 blue), as SDL converts it.
uint16_t ToRgb565(Rgb c);
