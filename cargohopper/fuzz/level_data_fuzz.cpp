// libFuzzer target for level files: any bytes as data.txt. An accepted level is then played as
// the game plays it: its platforms are checked against a terrain and drawn into it, and the
// flight runs a few frames with thrust taken from the input's last bytes. Besides crashes and
// sanitizer faults (float-to-int conversions included), it stops on an accepted level that
// breaks the reader's promises.
#include <SDL/SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "assets.h"
#include "data_files.h"
#include "explosion.h"
#include "flight.h"
#include "frame_step.h"
#include "game_state.h"
#include "handheld.h"
#include "level.h"
#include "moving_objects.h"
#include "screen_stack.h"

namespace {

constexpr int FlightFrames = 12;

// What an accepted level guarantees to the flight.
bool Playable() {
  if (startX < 0 || startY < 0 || startX > TruckMaxX || startY > TruckMaxY) return false;
  if (platformCount < 0 || platformCount > MaxPlatforms) return false;
  if (routeCount < 0 || routeCount > MaxRouteCount) return false;
  for (int k = routeCount; k < MaxPlatforms; ++k)
    if (routeFrom[k] != 0 || routeTo[k] != 0) return false;
  for (int k = 0; k < routeCount; ++k) {
    if (routeFrom[k] == 0) continue;
    if (routeFrom[k] < 1 || routeFrom[k] > platformCount) return false;
    if (routeTo[k] < 1 || routeTo[k] > platformCount || routeTo[k] == routeFrom[k]) return false;
  }
  return true;
}

SDL_Surface* Surface16(int w, int h) {
  return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xf800, 0x07e0, 0x001f, 0);
}

// A terrain of the shipped levels' size: free space in a frame of rock.
SDL_Surface* MakeTerrain() {
  SDL_Surface* terrain = Surface16(620, 460);
  SDL_FillRect(terrain, nullptr, 0x8410);
  SDL_Rect room = {10, 10, 600, 400};
  SDL_FillRect(terrain, &room, FreeSpacePixel);
  return terrain;
}

// A small font: glyphs "!" onwards, four-pixel blocks between magenta markers five apart.
BitmapFont* MakeFont() {
  constexpr int Glyphs = 94;
  SDL_Surface* image = Surface16(1 + 5 * Glyphs, 8);
  SDL_FillRect(image, nullptr, 0);
  for (int g = 0; g <= Glyphs; ++g) {
    SDL_Rect marker = {static_cast<Sint16>(5 * g), 0, 1, 1};
    SDL_FillRect(image, &marker, 0xf81f);
    if (g == Glyphs) break;
    SDL_Rect body = {static_cast<Sint16>(5 * g + 1), 2, 4, 5};
    SDL_FillRect(image, &body, 0xffff);
  }
  return OpenBitmapFont(image);
}

struct Stage {
  SDL_Surface* screen;
  SDL_Surface* pristineTerrain;
  Uint8 pad[20];
};

Stage& SetUpOnce() {
  static Stage stage = [] {
    freopen("/dev/null", "w", stdout);  // the progress lines
    Stage s{};
    s.screen = Surface16(320, 240);
    s.pristineTerrain = MakeTerrain();
    terrainImage = MakeTerrain();
    platformImage = Surface16(PlatformTileWidth, 6);
    SDL_FillRect(platformImage, nullptr, 0xffe0);
    smallFont = MakeFont();
    cargoMarker = NewMovingObject(nullptr, 80, 80);
    cargoMarker->visible = 0;
    cargoMarker->gravity = 0.0f;
    currentPad = s.pad;
    return s;
  }();
  return stage;
}

// Frame i holds the thrusters and the gear button that byte i from the input's end asks for.
void SetPad(Uint8* pad, const uint8_t* data, size_t size, int frame) {
  const uint8_t bits = size > static_cast<size_t>(frame) ? data[size - 1 - frame] : 0;
  const int buttons[] = {UP, DOWN, LEFT, RIGHT, A, UPLEFT, DOWNRIGHT};
  for (int i = 0; i < 7; ++i) pad[buttons[i]] = bits >> i & 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Stage& stage = SetUpOnce();
  char problem[128];
  if (!ReadLevelData(reinterpret_cast<const char*>(data), size, problem, sizeof problem)) return 0;
  if (!Playable()) abort();
  if (!PlatformsInsideTerrain(terrainImage->w, terrainImage->h, problem, sizeof problem)) return 0;

  SDL_BlitSurface(stage.pristineTerrain, nullptr, terrainImage, nullptr);
  DrawPlatforms(terrainImage, platformImage, smallFont);

  // The last level: passing the stargate ends the game instead of loading files.
  currentLevel = LastLevel;
  lives = 4;
  money = 0;
  explosionFrame = 0;
  EmptyScreenStack();
  PushScreen(LevelStartScreen);
  topScreen->handler(stage.screen);
  for (int frame = 0; frame < FlightFrames && topScreen && topScreen->handler == FlightScreen;
       ++frame) {
    SetPad(stage.pad, data, size, frame);
    FlightScreen(stage.screen);
  }
  EmptyScreenStack();
  return 0;
}
