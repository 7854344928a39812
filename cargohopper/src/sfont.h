// Bitmap fonts: an image whose top row carries magenta marker runs between the glyphs.
// Turned into a font once, then texts are drawn by blitting one rectangle per character.
#pragma once

#include <SDL/SDL.h>

constexpr int MaxMarkerRuns = 256;  // one per byte value

struct BitmapFont {
  SDL_Surface* image;  // kept by the font; its colour key is set from the bottom-left pixel
  Sint32 markerEdges[2 * MaxMarkerRuns];  // run k: [2k] first marker x, [2k+1] first x after
  Sint32 scanEnd;                         // x at which the marker scan stopped, less one
  int runCount;                           // marker runs found
};

// Raw value of pixel (x, y); the surface must be locked where it needs it. x outside the
// image stops the program.
Uint32 GetPixel(SDL_Surface* surface, int x, int y);

// Null for a null image, for an image whose pixels cannot be locked, and for an image that
// cannot be a font (zero width, height below 2, fewer than 2 or more than MaxMarkerRuns
// marker runs).
BitmapFont* OpenBitmapFont(SDL_Surface* image);

// Draws `text` with its first character's body starting at pen x, pictures' top row at y.
void PutText(SDL_Surface* dst, const BitmapFont* font, int x, int y, const char* text);
// Sum of the pen advances of the text's characters, in pixels.
int MeasureText(const BitmapFont* font, const char* text);
// PutText at dst width / 2 - MeasureText / 2.
void PutTextCentred(SDL_Surface* dst, const BitmapFont* font, int y, const char* text);
