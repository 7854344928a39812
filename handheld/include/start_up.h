// What every game's start-up does around its own steps: standard streams that are never
// closed, and start-up failures a desktop player can read.
#pragma once

#include <SDL/SDL.h>

// Opens /dev/null on each of standard input, output and error that is closed, before SDL
// opens anything: else the first file or X connection opened takes its number, and the
// game's printed lines go into it.
void OpenClosedStandardStreams();

// A start-up failure that the handheld build leaves silent: on a desktop build one line on
// standard error, "<game>: <what>: <SDL's reason>"; nothing on the handheld.
void ReportSilentFailure(const char* game, const char* what);

// A start-up failure printed on standard output: printed there as given and, on a desktop
// build, also on standard error, where a player started from a menu sees it.
void PrintStartupFailure(const char* format, ...) __attribute__((format(printf, 1, 2)));

// SDL_Init(flags). The classic SDL 1.2 starts without a sound device and lets the audio open
// fail; sdl12-compat refuses the whole start. So when the start with SDL_INIT_AUDIO fails,
// it is tried once more without: the game then meets the missing device where it opens the
// audio, on both. Returns what SDL_Init returned last (0 on success).
int StartSdl(Uint32 flags);
