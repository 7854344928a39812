// The start-up check of a game's data files: the order and number of the lines it reports,
// and how a sound file is tested with and without an open mixer.
#include "needed_files.h"

#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handheld.h"
#include "sound_files.h"
#include "synth.h"

namespace {

std::vector<std::string> reported;
void Record(const char* path, const char* why) {
  reported.push_back(std::string(path) + ": " + why);
}

std::vector<NeededFile> Table() {
  return {{"a", [] { return static_cast<const char*>(nullptr); }},
          {"b", [] { return "broken"; }},
          {"c", [] { return static_cast<const char*>(nullptr); }},
          {"d", [] { return "missing"; }}};
}

SDL_RWops* Memory(const std::vector<Uint8>& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

const std::vector<Uint8> Wav = EncodeWav(SynthesizeSound(0.01, [](double) { return 0.5; }));
const std::vector<Uint8> NotWav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'j', 'u', 'n', 'k'};

}  // namespace

TEST(CheckNeededFiles, NamesEveryBadFileInOrderOrOnlyTheFirst) {
  const struct {
    bool firstOnly;
    std::vector<std::string> lines;
  } cases[] = {{false, {"b: broken", "d: missing"}}, {true, {"b: broken"}}};
  for (const auto& c : cases) {
    reported.clear();
    EXPECT_FALSE(CheckNeededFiles(Table(), c.firstOnly, Record));
    EXPECT_EQ(reported, c.lines);
  }
  reported.clear();
  EXPECT_TRUE(CheckNeededFiles({Table()[0], Table()[2]}, false, Record));
  EXPECT_TRUE(reported.empty());
}

TEST(SoundProblem, ReadsAWavWithoutAMixerAndLoadsItWithOne) {
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_FALSE(MixerIsOpen());
  EXPECT_STREQ(SoundProblem(nullptr), "missing or unreadable");
  EXPECT_EQ(SoundProblem(Memory(Wav)), nullptr);
  EXPECT_STREQ(SoundProblem(Memory(NotWav)), "not a WAV sound");
  ASSERT_EQ(OpenAudio(), 0) << Mix_GetError();  // the dummy driver
  ASSERT_TRUE(MixerIsOpen());
  EXPECT_EQ(SoundProblem(Memory(Wav)), nullptr);
  EXPECT_STREQ(SoundProblem(Memory(NotWav)), "not a sound the mixer can play");
  // A WAV cut short is refused whether the library plays what is there or not.
  std::vector<Uint8> cut(Wav.begin(), Wav.end() - 2);
  EXPECT_STREQ(SoundProblem(SDL_RWFromMem(cut.data(), int(cut.size()))), "cut short");
  EXPECT_STREQ(SoundProblem(nullptr), "missing or unreadable");
  Mix_CloseAudio();
  SDL_Quit();
}
