// The status display over the flight: fee, target, money, fall-speed lamp, direction arrow,
// mini-map and the trucks left.
#pragma once

#include <SDL/SDL.h>

// Slots by 3 * down + left; slot 2 stays empty.
extern SDL_Surface* arrowImages[5];

void DrawHud(SDL_Surface* screen);
