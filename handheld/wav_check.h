// Whether a WAV file holds all the sound it announces. The classic SDL 1.2 refuses a WAV cut
// short; SDL 2 under sdl12-compat plays what is there, so the games check it themselves.
#pragma once

#include <SDL/SDL.h>

// Reads the RIFF chunks of `file` from its start: null when it is a WAVE whose data chunk
// lies whole in the file, else a short reason. Leaves the file at its start.
const char* WavShapeProblem(SDL_RWops* file);
