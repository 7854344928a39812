// The truck's flight over a level: thrusters, gear, landing, cargo, crashes and the stargate.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

constexpr Uint32 FreeSpacePixel = 0x6659;  // the KeyColour in the 16-bit display format

extern Mix_Chunk* explodeSound;
extern Mix_Chunk* rocketSound;

// Raw pixel at (x, y); 0 outside the surface.
Uint32 ReadPixel(SDL_Surface* s, int x, int y);
// 1 when the truck has left the area or touches solid terrain.
int TerrainHit();

int LevelStartScreen(SDL_Surface* screen);
int FlightScreen(SDL_Surface* screen);
