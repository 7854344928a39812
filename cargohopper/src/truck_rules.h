// The truck's rules against a level, each a function of what it needs: the flight calls them
// with the game's truck and terrain, the level checker with positions and a terrain of its own.
#pragma once

#include <SDL/SDL.h>

#include "key_colour.h"

// The truck's position is kept in screen pixels; the terrain under it moves twice as fast,
// so the truck's corner lies on terrain point (TerrainScale * x, TerrainScale * y).
constexpr int TerrainScale = 2;

// Raw value of a free terrain pixel: the KeyColour in the 16-bit display format (0x6659).
constexpr Uint32 FreeSpacePixel = (KeyRed >> 3) << 11 | (KeyGreen >> 2) << 5 | KeyBlue >> 3;

constexpr float TruckMaxX = 296, TruckMaxY = 216;  // the largest allowed position
constexpr double LandingMaxFall = 0.8;             // vy must stay below this to land
constexpr float LandingMaxDrift = 0.5f;            // vx must stay below this to land (one-sided)
constexpr int TruckFootLine = 24;                  // terrain pixels below the truck's top
constexpr int LandingBandDepth = 3;                // terrain pixels
constexpr int StargateX = 30, StargateY = 30;      // terrain pixels
constexpr int StargateWindowFrom = 16, StargateWindowTo = 32;

// Raw pixel at (x, y); 0 outside the surface or for an unknown depth.
Uint32 ReadPixel(SDL_Surface* s, int x, int y);

// 1 when a truck at (x, y) has left the allowed area or touches solid terrain in `terrain`
// (16-bit display format, platforms drawn in).
int TerrainHitAt(SDL_Surface* terrain, float x, float y);

// True when the feet of a truck at (x, y) stand in the landing band of the platform whose
// top-left terrain point is (left, top).
bool OnLandingBand(int left, int top, int width, float x, float y);
// True when a truck moving at (vx, vy) is slow enough to land.
bool SlowEnoughToLand(float vx, float vy);

// True when a truck at (x, y) is inside the stargate's pass window. The gate is drawn where
// the view of a truck at (x, y) shows it, clipped to the screen's top-left edge.
bool InStargateWindow(float x, float y);
