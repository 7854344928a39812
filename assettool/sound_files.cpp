// RIFF/WAVE writer, byte by byte so it is the same on any host.
#include "sound_files.h"

#include "image_files.h"

namespace {

void PutLe16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
  PutLe16(out, v & 0xFFFF);
  PutLe16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const Sound& sound) {
  const uint32_t dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  PutLe32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLe32(out, 16);
  PutLe16(out, 1);  // PCM
  PutLe16(out, sound.channels);
  PutLe32(out, sound.rate);
  PutLe32(out, sound.rate * sound.channels * 2);
  PutLe16(out, sound.channels * 2);
  PutLe16(out, 16);
  PutTag(out, "data");
  PutLe32(out, dataBytes);
  for (int16_t s : sound.samples) PutLe16(out, static_cast<uint16_t>(s));
  return out;
}

bool WriteWav(const Sound& sound, const std::string& path, std::string* error) {
  return WriteBytes(path, EncodeWav(sound), error);
}
