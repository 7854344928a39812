// Drawing the still screens: title menu, tomb field, cursor, scores, play and help.
#pragma once

#include <SDL/SDL.h>

#include "tomb_field.h"

constexpr int FieldLeft = 100;  // pixels: tomb 0's top-left corner
constexpr int FieldTop = 20;
constexpr int TombPitch = 20;  // pixels between neighbouring tombs
constexpr int HelpLineCount = 9;

inline int tombX(int tomb) { return FieldLeft + TombPitch * (tomb % FieldColumns); }
inline int tombY(int tomb) { return FieldTop + TombPitch * (tomb / FieldColumns); }

// The help text in Latin-1, and the height of each line on the screen.
extern const char* const helpLines[HelpLineCount];
extern const int helpLineY[HelpLineCount];

// Blits the whole image with its top-left corner at (x, y); the screen clips.
void blitAt(SDL_Surface* image, int x, int y);
// The tomb image (1..12) that shows a tomb in this state.
int tombImageNumberFor(TombState state);

void drawText(SDL_Surface* surface, const char* text, int x, int y, Uint8 r, Uint8 g, Uint8 b);
void drawTitle();
void drawField(int skipTomb);  // skipTomb -1 draws all 100 tombs
void drawCursor();
void drawScores();
void drawPlay();
void drawHelp();
