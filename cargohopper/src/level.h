// A level: start position, numbered platforms and the cargo route from its data.txt, and its
// three pictures with the platforms drawn into the terrain.
#pragma once

#include <SDL/SDL.h>

#include <cstddef>

#include "sfont.h"

constexpr int MaxPlatforms = 50;
constexpr int PlatformTileWidth = 24;
// Route entries a level may list: one array slot stays cleared after the last, so the route
// always ends in stargate mode.
constexpr int MaxRouteCount = MaxPlatforms - 1;

// Picture sizes the flight needs for every allowed truck position (x 0..296, y 0..216): the
// crash test reads terrain column 616, the view shows terrain up to row 455 and background up
// to 467 x 347. The mini-map fills the screen's corner from (284, 210).
constexpr int MinTerrainWidth = 617, MinTerrainHeight = 456;
constexpr int MinBackgroundWidth = 468, MinBackgroundHeight = 348;
constexpr int MaxMapWidth = 36, MaxMapHeight = 30;
// The flight never shows more than the sizes above; larger pictures only cost memory, which
// the handheld has 64 MB of.
constexpr int MaxLevelPictureWidth = 1024, MaxLevelPictureHeight = 1024;
// Enough for any level file: its reader takes at most 252 lines of 78 bytes.
constexpr size_t LevelFileLimit = 64 * 1024;
// One mini-map pixel covers this many terrain pixels each way (a tenth of the screen position).
constexpr int MapScale = 20;

extern int startX, startY;  // screen coordinates
extern int platformCount;
extern int platformX[MaxPlatforms];  // terrain coordinates
extern int platformY[MaxPlatforms];
extern int platformWidth[MaxPlatforms];
extern int routeCount;
extern int routeFrom[MaxPlatforms];  // 0: no cargo, pass the stargate
extern int routeTo[MaxPlatforms];

// The level globals above as one value: a data file is read into a copy and kept only when
// sound, and tests save and restore them.
struct LevelRecord {
  int startX, startY, platformCount;
  int platformX[MaxPlatforms], platformY[MaxPlatforms], platformWidth[MaxPlatforms];
  int routeCount;
  int routeFrom[MaxPlatforms], routeTo[MaxPlatforms];
};
LevelRecord SaveLevelRecord();
void RestoreLevelRecord(const LevelRecord& record);

extern SDL_Surface* backgroundImage;
extern SDL_Surface* terrainImage;
extern SDL_Surface* mapImage;
extern SDL_Surface* platformImage;
// The terrain as drawn: a copy of terrainImage keyed with run-length acceleration, so that a
// frame's blit skips the free space run by run instead of testing each pixel. The crash test
// reads terrainImage itself, whose pixels stay directly readable.
extern SDL_Surface* terrainView;

// Makes terrainView from terrainImage as it stands (null without a terrain) and, given the
// screen, has SDL encode it for that screen now: SDL run-length encodes a picture on its first
// blit to a surface, which would otherwise fall on the level's first flight frame.
void MakeTerrainView(SDL_Surface* screen);

// Reads a level's data.txt from memory into the globals above, printing the progress lines.
// A line without a number gives 0; a line past the end of a short file leaves its value as
// the previous level had it. False, with `problem` set to what is wrong, when no line holds a
// number, the start lies outside the truck's area, or a count or platform number is out of range;
// the globals are then left as they were.
bool ReadLevelData(const char* bytes, size_t size, char* problem, size_t problemSize);

// False, with `problem` set, when a platform of the globals above does not lie wholly inside
// a terrain of this size (a width below 0 included). Every platform must pass before the
// platforms are drawn or flown to.
bool PlatformsInsideTerrain(int terrainWidth, int terrainHeight, char* problem, size_t problemSize);

// Draws every platform's tiles and its number into the terrain, as the level shows them.
void DrawPlatforms(SDL_Surface* terrain, SDL_Surface* tile, const BitmapFont* font);

// Loads level n, its terrain view encoded for gameScreen. False, after one line on standard
// error, when it cannot be played.
bool LoadLevel(int n);
