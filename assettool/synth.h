// Sound synthesis for the data generators: white noise that is the same in every build, and
// sounds built from a function of time at the rate and channel count the games mix at.
#pragma once

#include <cstdint>

#include "angles.h"
#include "sound_files.h"

// White noise in -1..1 from a small linear congruential generator.
struct WhiteNoise {
  uint32_t state = 12345;
  double next();
};

// Builds a sound of `seconds` length from a mono generator f(t) in -1..1, copied to every
// channel and clipped.
template <typename Generator>
Sound SynthesizeSound(double seconds, Generator f, int rate = AudioRate,
                      int channels = AudioChannels) {
  Sound sound;
  sound.rate = rate;
  sound.channels = channels;
  const int frames = static_cast<int>(seconds * rate);
  sound.samples.reserve(frames * channels);
  for (int i = 0; i < frames; ++i) {
    double v = f(static_cast<double>(i) / rate);
    v = v > 1.0 ? 1.0 : (v < -1.0 ? -1.0 : v);
    for (int c = 0; c < channels; ++c) sound.samples.push_back(static_cast<int16_t>(v * 32767));
  }
  return sound;
}
