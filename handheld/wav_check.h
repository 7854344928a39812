// Whether a WAV file holds all the sound it announces. The classic SDL 1.2 refuses a WAV cut
// short; SDL 2 under sdl12-compat plays what is there, so the games check it themselves.
#pragma once

#include <SDL/SDL.h>

// Reads the RIFF chunks of `file` from its start: a short reason when it is a RIFF WAVE whose
// data chunk is missing or does not lie whole in the file, else null (a file that is no RIFF
// WAVE is left to the loaders). Leaves the file at its start.
const char* WavShapeProblem(SDL_RWops* file);
