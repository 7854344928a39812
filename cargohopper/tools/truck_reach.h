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

// Tests every position against `terrain` (16-bit, platforms drawn in) with the flight's crash
// test, then
// fills outwards from the start one pixel at a time, left, right, up or down: a truck that
// moves less than a pixel per frame passes through each of these positions.
ReachMap MapReach(SDL_Surface* terrain, int startX, int startY);

// The rows (whole screen pixels) in which a truck in column x has its feet in the landing
// band of the platform at (left, top), by the flight's own landing rule; none for a column
// beside the platform.
std::vector<int> LandingRows(int left, int top, int width, int x);

// The truck columns in which a truck lands on the platform (-1 for both when none), and the
// rows it lands in there.
struct LandingSpan {
  int firstColumn = -1, lastColumn = -1;
  std::vector<int> rows;
};
LandingSpan FindLandingSpan(int left, int top, int width);
