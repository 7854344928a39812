// The start-up check of a game's data files, and the sound test both games' tables use.
#include "needed_files.h"

#include <SDL/SDL_mixer.h>

#include "handheld.h"
#include "wav_check.h"

bool CheckNeededFiles(const std::vector<NeededFile>& files, bool firstOnly,
                      void (*report)(const char* path, const char* why)) {
  bool complete = true;
  for (const NeededFile& file : files) {
    const char* why = file.problem();
    // A null reason means the file can be used. With `firstOnly` the loop ends after one report,
    // so the problem tests of later files are not run.
    if (!why) continue;
    report(file.path.c_str(), why);
    complete = false;
    if (firstOnly) break;
  }
  return complete;
}

bool MixerIsOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

const char* SoundProblem(SDL_RWops* file) {
  if (!file) return "missing or unreadable";
  // The shape is tested before either decoder gets the file. This early return must close the file
  // itself, while both loaders below are passed 1 and close it whether they succeed or fail.
  if (const char* problem = WavShapeProblem(file)) {
    SDL_RWclose(file);
    return problem;
  }
  if (MixerIsOpen()) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
    if (!chunk) return "not a sound the mixer can play";
    Mix_FreeChunk(chunk);
    return nullptr;
  }
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(file, 1, &spec, &samples, &length)) return "not a WAV sound";
  SDL_FreeWAV(samples);
  return nullptr;
}
