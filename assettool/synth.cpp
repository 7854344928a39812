// The noise generator's step.
#include "synth.h"

double WhiteNoise::next() {
  state = state * 1664525u + 1013904223u;
  return ((state >> 8) & 0xffff) / 32767.5 - 1.0;
}
