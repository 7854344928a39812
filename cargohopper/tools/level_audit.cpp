// The level checker's work: one level folder read as the game reads it and reported on.
#include "level_audit.h"

#include <SDL/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "asset_files.h"
#include "flight.h"
#include "game_assets.h"
#include "image_files.h"
#include "level.h"
#include "picture_files.h"
#include "safe_file.h"
#include "sfont.h"
#include "truck_reach.h"

namespace {

std::vector<std::string> problems;

void Problem(const std::string& text) {
  problems.push_back(text);
  printf("  PROBLEM: %s\n", text.c_str());
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

// A data-folder file next to the level folder: "data/platform.png" becomes
// "<level folder>/../platform.png".
std::string SharedFile(const std::string& levelFolder, const char* assetFile) {
  const std::filesystem::path file = strchr(assetFile, '/') + 1;
  return (std::filesystem::path(levelFolder) / ".." / file).lexically_normal().string();
}

// Numbers that do not read as they look: a leading zero makes a number octal, and a line of
// 78 characters or more is read as two.
void CheckDataLines(const std::string& text) {
  size_t start = 0;
  for (int line = 1; start < text.size(); ++line) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string content = text.substr(start, end - start);
    if (content.size() >= 78)
      Problem(Format("data.txt line %i is %zu characters long: it is read as two lines", line,
                     content.size()));
    size_t i = content.find_first_not_of(" \t");
    if (i != std::string::npos && (content[i] == '+' || content[i] == '-')) ++i;
    if (i + 1 < content.size() && content[i] == '0' && content[i + 1] >= '0' &&
        content[i + 1] <= '9')
      Problem(Format("data.txt line %i: \"%s\" has a leading zero and reads as octal", line,
                     content.c_str()));
    start = end + 1;
  }
}

// Reads data.txt through the game's reader, its progress lines kept out of the report.
bool ReadData(const std::string& folder) {
  const std::string path = folder + "/" + AssetFile::LevelData;
  std::string text, why;
  if (!ReadRegularFile(path.c_str(), LevelFileLimit, &text, &why)) {
    Problem(path + ": cannot be read: " + why);
    return false;
  }
  CheckDataLines(text);
  char problem[128] = "";
  fflush(stdout);
  const int savedStdout = dup(1);
  const int devNull = open("/dev/null", O_WRONLY);
  dup2(devNull, 1);
  close(devNull);
  const bool read = ReadLevelData(text.data(), text.size(), problem, sizeof problem);
  fflush(stdout);
  dup2(savedStdout, 1);
  close(savedStdout);
  if (!read) {
    Problem(std::string("data.txt: ") + problem);
    return false;
  }
  printf("data.txt: start (%i, %i), %i platforms, %i route entries\n", startX, startY,
         platformCount, routeCount);
  return true;
}

// The handheld's screen format: 16 bits, red 5, green 6, blue 5.
SDL_Surface* ConvertToScreenFormat(SDL_Surface* picture) {
  SDL_Surface* format = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 16, 0xf800, 0x07e0, 0x001f, 0);
  SDL_Surface* converted = SDL_ConvertSurface(picture, format->format, SDL_SWSURFACE);
  SDL_FreeSurface(format);
  return converted;
}

Uint32 KeyIn(SDL_Surface* s) { return SDL_MapRGB(s->format, KeyRed, KeyGreen, KeyBlue) & 0xffff; }

// The checker reports a picture's size itself (CheckSize), so it reads any size up to this.
constexpr PictureSize AnySize = {1, 1, 4096, 4096};

// Read through the game's picture reader (a regular PNG file within its bound) and converted
// as the game converts it; null (after a problem) when it cannot be read.
SDL_Surface* LoadScreenPicture(const std::string& path, bool keyed,
                               SDL_Surface** original = nullptr) {
  SDL_Surface* loaded = ReadPngPicture(path.c_str(), AnySize);
  if (!loaded) {
    Problem(path + ": cannot be loaded: " + SDL_GetError());
    return nullptr;
  }
  SDL_Surface* converted = ConvertToScreenFormat(loaded);
  if (original)
    *original = loaded;
  else
    SDL_FreeSurface(loaded);
  if (converted && keyed) SDL_SetColorKey(converted, SDL_SRCCOLORKEY, KeyIn(converted));
  return converted;
}

// Pixels that are not the key colour in the file but become its 16-bit value on the screen:
// the flight would take that rock for free space.
void CheckRockColours(const char* name, SDL_Surface* original, SDL_Surface* converted) {
  int count = 0, firstX = 0, firstY = 0;
  SDL_LockSurface(original);
  for (int y = 0; y < original->h; ++y) {
    for (int x = 0; x < original->w; ++x) {
      Uint8 r, g, b;
      SDL_GetRGB(GetPixel(original, x, y), original->format, &r, &g, &b);
      const Uint16 screenValue =
          static_cast<const Uint16*>(converted->pixels)[y * converted->pitch / 2 + x];
      if (screenValue == FreeSpacePixel && !(r == KeyRed && g == KeyGreen && b == KeyBlue)) {
        if (count++ == 0) firstX = x, firstY = y;
      }
    }
  }
  SDL_UnlockSurface(original);
  if (count > 0)
    Problem(Format("%s: %i rock pixels show as free space on the screen (the first at %i, %i)",
                   name, count, firstX, firstY));
}

// The sizes the game accepts for this picture, as the game itself checks them.
void CheckSize(const char* name, const std::string& path, SDL_Surface* s) {
  printf("%s: %i x %i\n", name, s->w, s->h);
  char text[96];
  if (!SizeFits(UsableSize(path.c_str()), s->w, s->h, text, sizeof text))
    Problem(Format("%s is %s", name, text));
}

// Route platforms in the order the truck visits them, up to the first stargate entry.
std::vector<int> RoutePlatforms() {
  std::vector<int> visits;
  for (int k = 0; k < routeCount && routeFrom[k] != 0; ++k) {
    visits.push_back(routeFrom[k]);
    visits.push_back(routeTo[k]);
  }
  return visits;
}

void DescribeRoute() {
  std::string text = "route:";
  for (int k = 0; k < routeCount && routeFrom[k] != 0; ++k)
    text += Format(" %i->%i", routeFrom[k], routeTo[k]);
  printf("%s then the stargate\n", text.c_str());
}

// Checks each platform's size and landing band; returns per platform whether it is reached.
std::vector<bool> CheckPlatforms(const ReachMap& reach) {
  std::vector<bool> reached(platformCount, false);
  for (int k = 0; k < platformCount; ++k) {
    const int p = k + 1, left = platformX[k], top = platformY[k], width = platformWidth[k];
    if (width < PlatformTileWidth)
      Problem(Format("platform %i is %i pixels wide, narrower than one %i-pixel tile", p, width,
                     PlatformTileWidth));
    int landing = 0, reachable = 0;
    const int row = FirstLandingRow(top);
    for (int x = FirstLandingColumn(left); x <= LastLandingColumn(left, width); ++x) {
      bool lands = true;
      for (int r = 0; r < LandingRows; ++r) lands = lands && reach.Free(x, row + r);
      if (!lands) continue;
      ++landing;
      if (reach.Reached(x, row)) ++reachable;
    }
    printf("platform %i: (%i, %i) width %i: %i landing places, %i reachable from the start\n", p,
           left, top, width, landing, reachable);
    if (landing == 0)
      Problem(Format("platform %i: its landing band is covered: no truck can stand on it", p));
    reached[k] = reachable > 0;
  }
  return reached;
}

void CheckRoute(const std::vector<bool>& reached, const ReachMap& reach) {
  DescribeRoute();
  std::vector<bool> reported(platformCount, false);
  for (int p : RoutePlatforms()) {
    if (!reached[p - 1] && !reported[p - 1])
      Problem(Format("platform %i of the route cannot be reached from the start", p));
    reported[p - 1] = true;
  }
  int window = 0;
  for (int y = 0; y < reach.height; ++y)
    for (int x = 0; x < reach.width; ++x)
      if (InStargateWindow(x, y) && reach.Reached(x, y)) ++window;
  printf("stargate window: %i truck positions reachable from the start\n", window);
  if (window == 0) Problem("the stargate's window cannot be reached from the start");
}

// The terrain as the flight sees it, with reachable truck corners dotted in and the
// positions where the truck lands marked.
void WritePicture(const std::string& path, SDL_Surface* terrain, const ReachMap& reach) {
  RgbImage image(terrain->w, terrain->h);
  for (int y = 0; y < terrain->h; ++y) {
    for (int x = 0; x < terrain->w; ++x) {
      Uint8 r, g, b;
      SDL_GetRGB(GetPixel(terrain, x, y), terrain->format, &r, &g, &b);
      image.at(x, y) = {r, g, b};
    }
  }
  for (int y = 0; y < reach.height; y += 2)
    for (int x = 0; x < reach.width; x += 2)
      if (reach.Reached(x, y)) image.fillRect(2 * x, 2 * y, 1, 1, {255, 255, 255});
  for (int k = 0; k < platformCount; ++k) {
    const int row = FirstLandingRow(platformY[k]);
    for (int x = FirstLandingColumn(platformX[k]);
         x <= LastLandingColumn(platformX[k], platformWidth[k]); ++x)
      if (reach.Reached(x, row)) image.fillRect(2 * x, 2 * row, 2, 2, {255, 40, 40});
  }
  image.fillRect(2 * startX, 2 * startY, 4, 4, {40, 255, 40});
  std::string error;
  if (!WriteRgbPng(image, path, &error)) fprintf(stderr, "%s\n", error.c_str());
}

}  // namespace

int CheckLevelFolder(const std::string& folder, const std::string& picturePath) {
  problems.clear();
  printf("level %s\n", folder.c_str());
  const bool dataRead = ReadData(folder);

  const std::string terrainPath = folder + "/" + AssetFile::LevelTerrain;
  const std::string backgroundPath = folder + "/" + AssetFile::LevelBackground;
  const std::string mapPath = folder + "/" + AssetFile::LevelMap;
  SDL_Surface* terrainFile = nullptr;
  SDL_Surface* terrain = LoadScreenPicture(terrainPath, true, &terrainFile);
  SDL_Surface* background = LoadScreenPicture(backgroundPath, false);
  SDL_Surface* mapFile = nullptr;
  SDL_Surface* map = LoadScreenPicture(mapPath, true, &mapFile);
  if (terrain) {
    CheckSize("terrain", terrainPath, terrain);
    CheckRockColours("terrain", terrainFile, terrain);
  }
  if (background) CheckSize("background", backgroundPath, background);
  if (map) {
    CheckSize("map", mapPath, map);
    CheckRockColours("map", mapFile, map);
  }

  SDL_Surface* tile = LoadScreenPicture(SharedFile(folder, AssetFile::PlatformTile), true);
  SDL_Surface* fontImage = LoadScreenPicture(SharedFile(folder, AssetFile::SmallFont), false);
  BitmapFont* font = fontImage ? OpenBitmapFont(fontImage) : nullptr;
  if (fontImage && !font) Problem("the small font's picture is not a font");

  char problem[128] = "";
  const bool platformsInside =
      dataRead && terrain &&
      PlatformsInsideTerrain(terrain->w, terrain->h, problem, sizeof problem);
  if (dataRead && terrain && !platformsInside) Problem(std::string("data.txt: ") + problem);
  if (platformsInside && tile && font) {
    DrawPlatforms(terrain, tile, font);
    const ReachMap reach = MapReach(terrain, startX, startY);
    if (!reach.Free(startX, startY))
      Problem(Format("the truck crashes at once at its start (%i, %i)", startX, startY));
    const std::vector<bool> reached = CheckPlatforms(reach);
    CheckRoute(reached, reach);
    if (!picturePath.empty()) WritePicture(picturePath, terrain, reach);
  }
  for (SDL_Surface* s : {terrain, terrainFile, background, map, mapFile, tile}) SDL_FreeSurface(s);
  if (font) free(font);  // OpenBitmapFont allocates with calloc
  SDL_FreeSurface(fontImage);

  if (problems.empty()) {
    printf("PASS\n");
    return 0;
  }
  printf("FAIL: %zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
  return 1;
}
