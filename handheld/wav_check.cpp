// The RIFF chunk walk of a WAV file.
#include "wav_check.h"

#include <cstring>

namespace {

Uint32 LittleEndian32(const Uint8* bytes) {
  return Uint32(bytes[0]) | Uint32(bytes[1]) << 8 | Uint32(bytes[2]) << 16 | Uint32(bytes[3]) << 24;
}

}  // namespace

const char* WavShapeProblem(SDL_RWops* file) {
  const int size = SDL_RWseek(file, 0, RW_SEEK_END);
  SDL_RWseek(file, 0, RW_SEEK_SET);
  Uint8 header[12];
  if (size < 12 || SDL_RWread(file, header, 1, 12) != 12 || memcmp(header, "RIFF", 4) != 0 ||
      memcmp(header + 8, "WAVE", 4) != 0) {
    SDL_RWseek(file, 0, RW_SEEK_SET);
    return nullptr;  // no RIFF WAVE: the loaders judge it
  }
  const char* problem = "no sound data";
  long at = 12;
  Uint8 chunk[8];
  while (at + 8 <= size && SDL_RWread(file, chunk, 1, 8) == 8) {
    const Uint32 length = LittleEndian32(chunk + 4);
    at += 8;
    if (memcmp(chunk, "data", 4) == 0) {
      problem = length > Uint32(size - at) ? "cut short" : nullptr;
      break;
    }
    at += long(length) + (length & 1);  // chunks are padded to an even length
    if (at > size || SDL_RWseek(file, at, RW_SEEK_SET) < 0) {
      problem = "cut short";
      break;
    }
  }
  SDL_RWseek(file, 0, RW_SEEK_SET);
  return problem;
}
