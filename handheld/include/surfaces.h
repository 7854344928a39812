// What every game's drawing and freeing needs.
#pragma once

#include <SDL/SDL.h>

// Blits the whole picture with its top-left corner at (x, y); the target clips. A null picture
// draws nothing.
void BlitAt(SDL_Surface* picture, SDL_Surface* target, int x, int y);

// Frees the surface (null is fine) and nulls the pointer, so it is never freed twice.
void ReleaseSurface(SDL_Surface** surface);

// The raw value of pixel (x, y), which must lie inside the surface; the caller locks a surface
// that needs it. 1, 2 and 4 bytes are read as one number (unaligned rows are fine), 3 bytes in
// the order SDL writes them on this machine; other depths give 0.
Uint32 PixelValue(const SDL_Surface* surface, int x, int y);
