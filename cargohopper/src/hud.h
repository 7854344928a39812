// The status display over the flight: fee, target, money, fall-speed lamp, direction arrow,
// mini-map and the trucks left.
#pragma once

#include <SDL/SDL.h>

// Slots by 3 * down + left; slot 2 stays empty.
extern SDL_Surface* arrowImages[5];

constexpr Uint32 MapDotPixel = 3333;  // raw 16-bit value of the truck's dot on the mini-map

// Loads the four direction arrows once per run: a slot already filled is kept.
void LoadArrowImagesOnce();

void DrawHud(SDL_Surface* screen);
