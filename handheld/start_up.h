// What every game's start-up does around its own steps: standard streams that are never
// closed, and start-up failures a desktop player can read.
#pragma once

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
