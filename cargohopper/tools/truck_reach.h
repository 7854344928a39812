// Where the truck can fly in a level: every truck position (screen pixels, as the flight keeps
// them) tested with the flight's own crash test, and the positions reachable from the start.
#pragma once

#include <SDL/SDL.h>

#include <vector>

// Truck positions the flight allows: x 0..TruckMaxX, y 0..TruckMaxY (whole screen pixels).
struct ReachMap {
  int width = 0, height = 0;
  std::vector<char> crashFree;  // the crash test passes at this position
  std::vector<char> reachable;  // crash-free and joined to the start by crash-free steps
  bool Free(int x, int y) const { return Inside(x, y) && crashFree[y * width + x]; }
  bool Reached(int x, int y) const { return Inside(x, y) && reachable[y * width + x]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Tests every position against `terrain` (16-bit, platforms drawn in) with TerrainHit, then
// fills outwards from the start one pixel at a time, left, right, up or down: a truck that
// moves less than a pixel per frame passes through each of these positions.
ReachMap MapReach(SDL_Surface* terrain, int startX, int startY);

// Truck rows (whole screen pixels) in which a truck lands on a platform whose top is at
// terrain row `top`: its foot line, 24 terrain pixels below its corner, must fall inside
// the 3-pixel band under the top, which the truck's y crosses in these two rows.
int FirstLandingRow(int top);
constexpr int LandingRows = 2;

// Truck columns whose corner lies strictly inside the platform, as the landing test asks.
int FirstLandingColumn(int left);
int LastLandingColumn(int left, int width);

// True when a truck in the middle of this position passes the stargate (stargate mode).
bool InStargateWindow(int x, int y);
