// Level loading: the data file's reader, the level's pictures and the platforms drawn into
// the terrain.
#include "level.h"

#include <SDL/SDL_image.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "asset_files.h"
#include "flight.h"
#include "frame_loop.h"
#include "game_assets.h"
#include "game_state.h"
#include "handheld.h"
#include "safe_file.h"
#include "surfaces.h"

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
SDL_Surface* terrainView = nullptr;

LevelRecord SaveLevelRecord() {
  LevelRecord r;
  r.startX = startX;
  r.startY = startY;
  r.platformCount = platformCount;
  memcpy(r.platformX, platformX, sizeof platformX);
  memcpy(r.platformY, platformY, sizeof platformY);
  memcpy(r.platformWidth, platformWidth, sizeof platformWidth);
  r.routeCount = routeCount;
  memcpy(r.routeFrom, routeFrom, sizeof routeFrom);
  memcpy(r.routeTo, routeTo, sizeof routeTo);
  return r;
}

void RestoreLevelRecord(const LevelRecord& r) {
  startX = r.startX;
  startY = r.startY;
  platformCount = r.platformCount;
  memcpy(platformX, r.platformX, sizeof platformX);
  memcpy(platformY, r.platformY, sizeof platformY);
  memcpy(platformWidth, r.platformWidth, sizeof platformWidth);
  routeCount = r.routeCount;
  memcpy(routeFrom, r.routeFrom, sizeof routeFrom);
  memcpy(routeTo, r.routeTo, sizeof routeTo);
}

namespace {

// The file as a line reader with a 79-byte buffer: each read takes at most 78 bytes, up to
// and including a newline, so a longer line comes in pieces.
constexpr int LineBufferSize = 79;

struct LineReader {
  const char* bytes;
  size_t size;
  size_t at;

  // False at the end of the data (nothing left to read): the value keeps what it held.
  // `holdsNumber`, when asked, tells whether the line held a number at all.
  bool ReadValue(int* value, bool* holdsNumber = nullptr) {
    if (at >= size) return false;
    char line[LineBufferSize];
    size_t n = 0;
    while (n < LineBufferSize - 1 && at < size) {
      const char c = bytes[at++];
      line[n++] = c;
      if (c == '\n') break;
    }
    line[n] = '\0';
    // Base 0: 0x.. is hexadecimal, a leading 0 octal; a line without a number gives 0. A
    // value beyond int saturates, as strtol does where long is 32 bits (the handheld).
    char* end = nullptr;
    const long v = strtol(line, &end, 0);
    if (holdsNumber) *holdsNumber = end != line;
    *value = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
    return true;
  }
};

// Whether any line of the file, read in the reader's pieces, holds a number. A file without
// one (empty, blank, not text) is no level: it would fly from the previous level's start.
bool HoldsANumber(const char* bytes, size_t size) {
  LineReader in{bytes, size, 0};
  int value = 0;
  bool number = false;
  while (in.ReadValue(&value, &number)) {
    if (number) return true;
  }
  return false;
}

bool InPlatformRange(int number, int count) { return number >= 1 && number <= count; }

// Why route entry `index` (from 0) can never be played, or null when it can.
bool CheckRouteEntry(const LevelRecord& r, int index, char* problem, size_t problemSize) {
  const int from = r.routeFrom[index], to = r.routeTo[index];
  if (from == 0) return true;  // the stargate; its drop is never used
  if (!InPlatformRange(from, r.platformCount)) {
    snprintf(problem, problemSize, "route entry %i picks up at platform %i, outside 1..%i",
             index + 1, from, r.platformCount);
    return false;
  }
  if (!InPlatformRange(to, r.platformCount)) {
    snprintf(problem, problemSize, "route entry %i delivers to platform %i, outside 1..%i",
             index + 1, to, r.platformCount);
    return false;
  }
  if (to == from) {
    snprintf(problem, problemSize, "route entry %i delivers to platform %i, where it picks up",
             index + 1, to);
    return false;
  }
  return true;
}

}  // namespace

bool ReadLevelData(const char* bytes, size_t size, char* problem, size_t problemSize) {
  LevelRecord r = SaveLevelRecord();
  LineReader in{bytes, size, 0};
  in.ReadValue(&r.startX);
  in.ReadValue(&r.startY);
  if (!in.ReadValue(&r.platformCount)) r.platformCount = 0;
  printf("TX:%i TY: %i PC:%i\n", r.startX, r.startY, r.platformCount);
  if (!HoldsANumber(bytes, size)) {
    snprintf(problem, problemSize, "no line holds a number");
    return false;
  }
  const int maxX = static_cast<int>(TruckMaxX), maxY = static_cast<int>(TruckMaxY);
  if (r.startX < 0 || r.startY < 0 || r.startX > maxX || r.startY > maxY) {
    snprintf(problem, problemSize, "the start (%i, %i) lies outside the truck's area 0..%i x 0..%i",
             r.startX, r.startY, maxX, maxY);
    return false;
  }
  // Each count is checked before its loop: a count out of range would write past the arrays.
  if (r.platformCount < 0 || r.platformCount > MaxPlatforms) {
    snprintf(problem, problemSize, "platform count %i is outside 0..%i", r.platformCount,
             MaxPlatforms);
    return false;
  }
  for (int k = 0; k < r.platformCount; ++k) {
    in.ReadValue(&r.platformX[k]);
    in.ReadValue(&r.platformY[k]);
    in.ReadValue(&r.platformWidth[k]);
    printf("Platform read\n");
  }
  in.ReadValue(&r.routeCount);
  printf("CC:%i\n", r.routeCount);
  if (r.routeCount < 0 || r.routeCount > MaxRouteCount) {
    snprintf(problem, problemSize, "route count %i is outside 0..%i", r.routeCount, MaxRouteCount);
    return false;
  }
  memset(r.routeFrom, 0, sizeof r.routeFrom);
  memset(r.routeTo, 0, sizeof r.routeTo);
  for (int k = 0; k < r.routeCount; ++k) {
    in.ReadValue(&r.routeFrom[k]);
    in.ReadValue(&r.routeTo[k]);
    if (!CheckRouteEntry(r, k, problem, problemSize)) return false;
    printf("Path read\n");
  }
  RestoreLevelRecord(r);
  return true;
}

bool PlatformsInsideTerrain(int terrainWidth, int terrainHeight, char* problem,
                            size_t problemSize) {
  for (int k = 0; k < platformCount; ++k) {
    const int x = platformX[k], y = platformY[k], width = platformWidth[k];
    if (width < 0) {
      snprintf(problem, problemSize, "platform %i has a width of %i, below 0", k + 1, width);
      return false;
    }
    // Compared without adding, so that no value can overflow.
    if (x < 0 || y < 0 || y >= terrainHeight || x > terrainWidth || width > terrainWidth - x) {
      snprintf(problem, problemSize,
               "platform %i at (%i, %i) width %i lies outside the %i x %i terrain", k + 1, x, y,
               width, terrainWidth, terrainHeight);
      return false;
    }
  }
  return true;
}

void DrawPlatforms(SDL_Surface* terrain, SDL_Surface* tile, const BitmapFont* font) {
  for (int k = 0; k < platformCount; ++k) {
    for (int j = 0; j < platformWidth[k] / PlatformTileWidth; ++j) {
      SDL_Rect at;
      at.x = static_cast<Sint16>(platformX[k] + PlatformTileWidth * j);
      at.y = static_cast<Sint16>(platformY[k]);
      SDL_BlitSurface(tile, nullptr, terrain, &at);
    }
    if (font) {
      char number[16];
      snprintf(number, sizeof number, "%i", k + 1);
      PutText(terrain, font, platformX[k], platformY[k] + 6, number);
    }
  }
}

namespace {

struct LevelPaths {
  char background[64], map[64], terrain[64], data[64];
};

LevelPaths PathsOfLevel(int n) {
  const std::string folder = AssetFile::LevelFolder(n);
  const char* f = folder.c_str();
  LevelPaths p;
  snprintf(p.background, sizeof p.background, "%s%s", f, AssetFile::LevelBackground);
  snprintf(p.map, sizeof p.map, "%s%s", f, AssetFile::LevelMap);
  snprintf(p.terrain, sizeof p.terrain, "%s%s", f, AssetFile::LevelTerrain);
  snprintf(p.data, sizeof p.data, "%s%s", f, AssetFile::LevelData);
  return p;
}

bool ReportMissingPicture(const char* path) {
  fprintf(stderr, "%s: cannot load the picture: %s\n", path, IMG_GetError());
  return false;
}

}  // namespace

void MakeTerrainView(SDL_Surface* screen) {
  ReleaseSurface(&terrainView);
  if (!terrainImage) return;
  terrainView = SDL_ConvertSurface(terrainImage, terrainImage->format, SDL_SWSURFACE);
  if (!terrainView) return;
  SDL_SetColorKey(terrainView, SDL_SRCCOLORKEY | SDL_RLEACCEL, terrainImage->format->colorkey);
  if (!screen) return;
  // One pixel blitted makes SDL encode the whole view; the screen's pixel is put back, so the
  // frame being drawn shows nothing of it.
  const Uint32 kept = ReadPixel(screen, 0, 0);
  SDL_Rect one = {0, 0, 1, 1};
  SDL_Rect at = {0, 0, 0, 0};
  SDL_BlitSurface(terrainView, &one, screen, &at);
  SDL_Rect corner = {0, 0, 1, 1};
  SDL_FillRect(screen, &corner, kept);
}

bool LoadLevel(int n) {
  currentLevel = n;
  const LevelPaths paths = PathsOfLevel(n);
  printf("%s\n%s\n%s\n", paths.background, paths.terrain, paths.data);

  // The previous level's tile and pictures go when the next level loads.
  ReleaseSurface(&platformImage);
  platformImage = LoadConverted(AssetFile::PlatformTile, true);
  if (!platformImage) return ReportMissingPicture(AssetFile::PlatformTile);

  std::string data, why;
  if (!ReadRegularFile(paths.data, LevelFileLimit, &data, &why)) {
    fprintf(stderr, "%s: cannot read the level data: %s\n", paths.data, why.c_str());
    return false;
  }
  char problem[128];
  if (!ReadLevelData(data.data(), data.size(), problem, sizeof problem)) {
    fprintf(stderr, "%s: %s\n", paths.data, problem);
    return false;
  }

  ReleaseSurface(&backgroundImage);
  ReleaseSurface(&terrainImage);
  ReleaseSurface(&terrainView);
  ReleaseSurface(&mapImage);
  backgroundImage = LoadConverted(paths.background, false);
  if (!backgroundImage) return ReportMissingPicture(paths.background);
  terrainImage = LoadConverted(paths.terrain, true);
  if (!terrainImage) return ReportMissingPicture(paths.terrain);
  mapImage = LoadConverted(paths.map, true);
  if (!mapImage) return ReportMissingPicture(paths.map);
  if (!PlatformsInsideTerrain(terrainImage->w, terrainImage->h, problem, sizeof problem)) {
    fprintf(stderr, "%s: %s\n", paths.data, problem);
    return false;
  }

  DrawPlatforms(terrainImage, platformImage, smallFont);
  MakeTerrainView(gameScreen);
  return true;
}
