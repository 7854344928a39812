// A level: start position, numbered platforms and the cargo route from its data.txt, and its
// three pictures with the platforms drawn into the terrain.
#pragma once

#include <SDL/SDL.h>

#include <cstddef>

constexpr int MaxPlatforms = 50;
constexpr int PlatformTileWidth = 24;

extern int startX, startY;  // screen coordinates
extern int platformCount;
extern int platformX[MaxPlatforms];  // terrain coordinates
extern int platformY[MaxPlatforms];
extern int platformWidth[MaxPlatforms];
extern int routeCount;
extern int routeFrom[MaxPlatforms];  // 0: no cargo, pass the stargate
extern int routeTo[MaxPlatforms];

extern SDL_Surface* backgroundImage;
extern SDL_Surface* terrainImage;
extern SDL_Surface* mapImage;
extern SDL_Surface* platformImage;

// Reads a level's data.txt from memory into the globals above, printing the progress lines.
// False, with `problem` set to what is wrong, when a count or platform number is out of range.
bool ReadLevelData(const char* bytes, size_t size, char* problem, size_t problemSize);

// Loads level n. False, after one line on standard error, when it cannot be played.
bool LoadLevel(int n);
