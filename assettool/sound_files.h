// Sounds as the games play them and their WAV encoding (16-bit PCM, little-endian).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio_format.h"

struct Sound {
  int rate = AudioRate;          // samples per second per channel
  int channels = AudioChannels;  // interleaved
  std::vector<int16_t> samples;  // frames * channels values
};

std::vector<uint8_t> EncodeWav(const Sound& sound);
bool WriteWav(const Sound& sound, const std::string& path, std::string* error);
