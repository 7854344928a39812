// The start-up check of a game's data files.
#pragma once

#include <SDL/SDL.h>

#include <functional>
#include <string>
#include <vector>

// One file the game cannot run without, and the test of whether it can be used: null when it
// can, else a short reason.
struct NeededFile {
  std::string path;
  std::function<const char*()> problem;
};

// Tests the files in the table's order and calls `report` for each one that cannot be used, or
// for the first only when `firstOnly`. True when every file can be used.
bool CheckNeededFiles(const std::vector<NeededFile>& files, bool firstOnly,
                      void (*report)(const char* path, const char* why));

// True when the mixer has an open audio device (none without a sound card).
bool MixerIsOpen();

// Whether a sound file can be played: with an open mixer, whether the mixer loads it; without
// one (which loads nothing), whether SDL reads it as a WAV. Null when it can, else a short
// reason; a null `file` (one that could not be opened) is "missing or unreadable". Closes the
// file.
const char* SoundProblem(SDL_RWops* file);
