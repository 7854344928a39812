// Synthesized sounds and their WAV encoding (16-bit PCM, little-endian).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Sound {
  int rate = 22050;              // samples per second per channel
  int channels = 2;              // interleaved
  std::vector<int16_t> samples;  // frames * channels values
};

// Builds a sound of `seconds` length from a mono generator f(t) in -1..1, copied to every
// channel and clipped.
template <typename Generator>
Sound SynthesizeSound(double seconds, Generator f, int rate = 22050, int channels = 2) {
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

std::vector<uint8_t> EncodeWav(const Sound& sound);
bool WriteWav(const Sound& sound, const std::string& path, std::string* error);
