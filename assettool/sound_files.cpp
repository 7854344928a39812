// RIFF/WAVE writer; numbers little-endian whatever the host.
#include "sound_files.h"

#include "image_files.h"
#include "little_endian.h"

namespace {

// Builds a WAV file in memory, a 44-byte header and then the samples, and saves it with the byte
// writer the pictures use.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const Sound& sound) {
  const uint32_t dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // Counts what follows this field: the 36 header bytes left and the data.
  AppendLe32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  AppendLe32(out, 16);
  AppendLe16(out, 1);  // PCM
  AppendLe16(out, sound.channels);
  AppendLe32(out, sound.rate);
  // Bytes per second: 22050 frames of two 16-bit channels make 88200.
  AppendLe32(out, sound.rate * sound.channels * 2);
  AppendLe16(out, sound.channels * 2);
  AppendLe16(out, 16);
  PutTag(out, "data");
  AppendLe32(out, dataBytes);
  // The cast keeps the bit pattern, so -1 is written as FF FF.
  for (int16_t s : sound.samples) AppendLe16(out, static_cast<uint16_t>(s));
  return out;
}

bool WriteWav(const Sound& sound, const std::string& path, std::string* error) {
  return WriteBytes(path, EncodeWav(sound), error);
}
