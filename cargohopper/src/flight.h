// The truck's flight over a level: thrusters, gear, landing, cargo, crashes and the stargate.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include "truck_rules.h"

// Flight constants, in screen pixels per frame unless stated.
constexpr double ThrustStep = 0.03;     // one thruster's speed change
constexpr float EmptyGravity = 0.004f;  // while the cargo is not aboard
constexpr float LoadedGravity = 0.01f;  // while the cargo is aboard
constexpr double FeeDecay = 0.0035;     // dollars per frame

extern Mix_Chunk* explodeSound;  // null when it could not be loaded: stays silent
extern Mix_Chunk* rocketSound;

// 1 when the truck has left the area or touches solid terrain: TerrainHitAt for the game's
// truck and terrain.
int TerrainHit();

// Halts the rocket loop, if one plays, prints "Thrust End" and forgets its channel: when a
// flight frame runs without thrust, and when the game is abandoned from the pause.
void EndThrustSound();

// The level's background from (tx / 2, ty / 2) and its terrain from (tx, ty), as a 320x240
// window each: the scenery of the flight and of the pause.
void DrawScenery(SDL_Surface* screen, int tx, int ty);

int LevelStartScreen(SDL_Surface* screen);
int FlightScreen(SDL_Surface* screen);
