// The truck's flight over a level: thrusters, gear, landing, cargo, crashes and the stargate.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include "key_colour.h"

// Raw value of a free terrain pixel: the KeyColour in the 16-bit display format (0x6659).
constexpr Uint32 FreeSpacePixel = (KeyRed >> 3) << 11 | (KeyGreen >> 2) << 5 | KeyBlue >> 3;

// Flight constants, in screen pixels per frame unless stated.
constexpr double ThrustStep = 0.03;      // one thruster's speed change
constexpr float EmptyGravity = 0.004f;   // while the cargo is not aboard
constexpr float LoadedGravity = 0.01f;   // while the cargo is aboard
constexpr double FeeDecay = 0.0035;      // dollars per frame
constexpr double LandingMaxFall = 0.8;   // vy must stay below this to land
constexpr float LandingMaxDrift = 0.5f;  // vx must stay below this to land (one-sided)
constexpr int TruckFootLine = 24;        // terrain pixels below the truck's top
constexpr int LandingBandDepth = 3;      // terrain pixels
constexpr float TruckMaxX = 296, TruckMaxY = 216;
constexpr int StargateX = 30, StargateY = 30;  // terrain pixels
constexpr int StargateWindowFrom = 16, StargateWindowTo = 32;

extern Mix_Chunk* explodeSound;  // null when it could not be loaded: stays silent
extern Mix_Chunk* rocketSound;

// Raw pixel at (x, y); 0 outside the surface or for an unknown depth.
Uint32 ReadPixel(SDL_Surface* s, int x, int y);
// 1 when the truck has left the area or touches solid terrain.
int TerrainHit();

// Halts the rocket loop, if one plays, prints "Thrust End" and forgets its channel: when a
// flight frame runs without thrust, and when the game is abandoned from the pause.
void EndThrustSound();

// The level's background from (tx / 2, ty / 2) and its terrain from (tx, ty), as a 320x240
// window each: the scenery of the flight and of the pause.
void DrawScenery(SDL_Surface* screen, int tx, int ty);

int LevelStartScreen(SDL_Surface* screen);
int FlightScreen(SDL_Surface* screen);
