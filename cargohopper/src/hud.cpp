// The status display (filled in by the flight work).
#include "hud.h"

SDL_Surface* arrowImages[5] = {};

void DrawHud(SDL_Surface*) {}
