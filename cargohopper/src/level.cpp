// Level loading (filled in by the level work).
#include "level.h"

int startX = 0, startY = 0;
int platformCount = 0;
int platformX[MaxPlatforms] = {};
int platformY[MaxPlatforms] = {};
int platformWidth[MaxPlatforms] = {};
int routeCount = 0;
int routeFrom[MaxPlatforms] = {};
int routeTo[MaxPlatforms] = {};
SDL_Surface* backgroundImage = nullptr;
SDL_Surface* terrainImage = nullptr;
SDL_Surface* mapImage = nullptr;
SDL_Surface* platformImage = nullptr;

bool ReadLevelData(const char*, size_t, char*, size_t) { return false; }
bool LoadLevel(int) { return false; }
