// The flight (filled in by the flight work).
#include "flight.h"

#include "screen_stack.h"

Mix_Chunk* explodeSound = nullptr;
Mix_Chunk* rocketSound = nullptr;

Uint32 ReadPixel(SDL_Surface*, int, int) { return 0; }
int TerrainHit() { return 0; }

int LevelStartScreen(SDL_Surface*) {
  PopScreen();  // placeholder until the flight exists
  return 0;
}
int FlightScreen(SDL_Surface*) {
  PopScreen();
  return 0;
}
