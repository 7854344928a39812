// The level globals as one value: tests save them before they read levels and put them back.
#pragma once

#include <cstring>

#include "level.h"

// The level globals, saved before each test and put back after it.
struct LevelGlobals {
  int startX, startY, platformCount, routeCount;
  int platformX[MaxPlatforms], platformY[MaxPlatforms], platformWidth[MaxPlatforms];
  int routeFrom[MaxPlatforms], routeTo[MaxPlatforms];
};

inline LevelGlobals SaveLevelGlobals() {
  LevelGlobals g;
  g.startX = startX;
  g.startY = startY;
  g.platformCount = platformCount;
  g.routeCount = routeCount;
  memcpy(g.platformX, platformX, sizeof platformX);
  memcpy(g.platformY, platformY, sizeof platformY);
  memcpy(g.platformWidth, platformWidth, sizeof platformWidth);
  memcpy(g.routeFrom, routeFrom, sizeof routeFrom);
  memcpy(g.routeTo, routeTo, sizeof routeTo);
  return g;
}

inline void RestoreLevelGlobals(const LevelGlobals& g) {
  startX = g.startX;
  startY = g.startY;
  platformCount = g.platformCount;
  routeCount = g.routeCount;
  memcpy(platformX, g.platformX, sizeof platformX);
  memcpy(platformY, g.platformY, sizeof platformY);
  memcpy(platformWidth, g.platformWidth, sizeof platformWidth);
  memcpy(routeFrom, g.routeFrom, sizeof routeFrom);
  memcpy(routeTo, g.routeTo, sizeof routeTo);
}

inline bool SameGlobals(const LevelGlobals& a, const LevelGlobals& b) {
  return memcmp(&a, &b, sizeof a) == 0;
}
