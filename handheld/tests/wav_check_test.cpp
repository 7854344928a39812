// The WAV check: a file that announces more sound than it holds is refused on every SDL 1.2.
#include "wav_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<Uint8>;

void Put32(Bytes* out, Uint32 value) {
  for (int i = 0; i < 4; ++i) out->push_back(Uint8(value >> (8 * i)));
}

void PutChunk(Bytes* out, const char* id, Uint32 announced, size_t held) {
  out->insert(out->end(), id, id + 4);
  Put32(out, announced);
  out->insert(out->end(), held, 0x11);
}

// RIFF/WAVE with a 16-byte fmt chunk, then `extra` chunk bytes, then a data chunk.
Bytes Wav(Uint32 dataAnnounced, size_t dataHeld, size_t extra = 0) {
  Bytes body = {'W', 'A', 'V', 'E'};
  PutChunk(&body, "fmt ", 16, 16);
  if (extra) {
    PutChunk(&body, "LIST", Uint32(extra), extra);
    if (extra & 1) body.push_back(0);  // padding to an even length
  }
  PutChunk(&body, "data", dataAnnounced, dataHeld);
  Bytes file = {'R', 'I', 'F', 'F'};
  Put32(&file, Uint32(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

const char* Check(Bytes bytes) {
  SDL_RWops* file = SDL_RWFromMem(bytes.data(), int(bytes.size()));
  const char* problem = WavShapeProblem(file);
  EXPECT_EQ(SDL_RWtell(file), 0) << "left at its start";
  SDL_RWclose(file);
  return problem;
}

}  // namespace

TEST(WavShape, AWavMustHoldAllTheSoundItAnnounces) {
  Bytes notRiff = Wav(100, 100);
  notRiff[0] = 'X';
  Bytes noData = Wav(100, 100);
  noData.resize(12 + 24);  // the fmt chunk only
  Bytes chunkPastTheEnd = Wav(4, 4, 3);
  chunkPastTheEnd.resize(12 + 24 + 8 + 2);  // inside the LIST chunk
  const struct {
    const char* what;
    Bytes bytes;
    const char* problem;  // null: usable
  } cases[] = {
      {"whole", Wav(100, 100), nullptr},
      {"whole, after an odd chunk and its padding", Wav(100, 100, 7), nullptr},
      {"no samples at all", Wav(0, 0), nullptr},
      {"cut short in the data", Wav(100, 60), "cut short"},
      {"cut short by one byte", Wav(100, 99), "cut short"},
      {"cut short in an earlier chunk", chunkPastTheEnd, "cut short"},
      {"no data chunk", noData, "no sound data"},
      // No RIFF WAVE: the loaders judge it.
      {"not RIFF", notRiff, nullptr},
      {"shorter than a header", Bytes{'R', 'I', 'F', 'F'}, nullptr},
  };
  for (const auto& c : cases) {
    const char* problem = Check(c.bytes);
    EXPECT_EQ(std::string(problem ? problem : "usable"), c.problem ? c.problem : "usable")
        << c.what;
  }
}
