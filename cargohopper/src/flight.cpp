// The flight: one level start, then one FlightScreen call per frame that moves the truck,
// lands it, crashes it, carries the cargo and passes the stargate.
#include "flight.h"

#include <algorithm>
#include <cstdio>

#include "asset_files.h"
#include "end_screens.h"
#include "explosion.h"
#include "frame_loop.h"
#include "frame_screens.h"
#include "game_assets.h"
#include "game_state.h"
#include "handheld.h"
#include "hud.h"
#include "level.h"
#include "screen_stack.h"
#include "seams.h"
#include "surfaces.h"

Mix_Chunk* explodeSound = nullptr;
Mix_Chunk* rocketSound = nullptr;

namespace {

// The sounds are loaded once per run, not per game; one that could not be loaded is null and
// stays silent.
void LoadSoundsOnce() {
  if (!explodeSound)
    explodeSound = Mix_LoadWAV_RW(SDL_RWFromFile(AssetFile::ExplodeSound, "rb"), 1);
  if (!rocketSound) rocketSound = Mix_LoadWAV_RW(SDL_RWFromFile(AssetFile::RocketSound, "rb"), 1);
}

// Starts a chunk on any free channel; -1 when it did not start (a null chunk never does).
int PlaySound(Mix_Chunk* chunk, int loops) { return chunk ? PlayChannel(-1, chunk, loops) : -1; }

// Stops the rocket loop without a word: at the stargate and while exploding.
void HaltRocket() {
  if (thrustChannel != -1) {
    HaltChannel(thrustChannel);
    thrustChannel = -1;
  }
}

// Speeds move in double precision and are stored back as float.
float Thrust(float speed, double change) { return static_cast<float>(speed + change); }

// A 320x240 window of `image` from (x, y) onto the whole screen.
void DrawWindow(SDL_Surface* image, SDL_Surface* screen, int x, int y) {
  if (!image) return;
  SDL_Rect from = {static_cast<Sint16>(x), static_cast<Sint16>(y), ScreenWidth, ScreenHeight};
  SDL_Rect at = {0, 0, 0, 0};
  SDL_BlitSurface(image, &from, screen, &at);
}

bool FacesLeft() { return truck->image == truckLeftImage || truck->image == truckLeftGearImage; }

void LowerGear() {
  gearDown = 1;
  truck->image = truck->image == truckLeftImage ? truckLeftGearImage : truckRightGearImage;
}

void RaiseGear() {
  gearDown = 0;
  truck->image = truck->image == truckLeftGearImage ? truckLeftImage : truckRightImage;
}

bool Held(int button) { return currentPad[button] == 1; }
bool AnyHeld(int a, int b, int c) { return Held(a) || Held(b) || Held(c); }

// The stargate; true when the truck passed it and the level is over.
bool PassStargate(SDL_Surface* screen, int tx, int ty) {
  const int x = StargateX - tx, y = StargateY - ty;
  BlitAt(stargateImage, screen, x, y);
  const float gx = static_cast<float>(x < 0 ? 0 : x), gy = static_cast<float>(y < 0 ? 0 : y);
  if (!(gx + StargateWindowFrom < truck->x && truck->x < gx + StargateWindowTo &&
        gy + StargateWindowFrom < truck->y && truck->y < gy + StargateWindowTo)) {
    return false;
  }
  HaltRocket();
  PopScreen();
  if (currentLevel == LastLevel) {
    PushScreen(GameOverSetupScreen);
    PushScreen(WinnerScreen);
  } else if (lives <= 0) {
    PushScreen(GameOverSetupScreen);  // the last truck crashed on its way through
  } else if (LoadLevel(currentLevel + 1)) {
    PushScreen(LevelStartScreen);
    PushScreen(CountdownSetupScreen);
  } else {
    PushScreen(GameOverSetupScreen);  // a level that cannot be played ends the game here
  }
  return true;
}

// One explosion frame; at its end the next truck waits at the start.
void Explode(SDL_Surface* screen) {
  HaltRocket();
  if (!StepExplosion(screen, static_cast<int>(truck->x), static_cast<int>(truck->y))) return;
  if (lives <= 0) {
    PopScreen();
    PushScreen(GameOverSetupScreen);
  }
  truck->x = static_cast<float>(startX);
  truck->y = static_cast<float>(startY);
  truck->vx = truck->vy = 0;
  exploding = 0;
}

// Gear and thrusters, with their flames at the frame's starting place.
void Steer(SDL_Surface* screen, int tx, int ty) {
  if (AnyHeld(A, B, X) && landedOn == 0) {
    if (gearDown) {
      RaiseGear();
    } else {
      LowerGear();
    }
    currentPad[A] = currentPad[B] = currentPad[X] = 0;
  }
  thrusting = 0;
  if (AnyHeld(UP, UPLEFT, UPRIGHT)) {
    thrusting = 1;
    if (landedOn > 0) RaiseGear();  // take-off
    landedOn = 0;
    truck->vy = Thrust(truck->vy, -ThrustStep);
    BlitAt(flameDownImage, screen, tx + 10, ty + 20);
  }
  if (AnyHeld(DOWN, DOWNLEFT, DOWNRIGHT)) {
    thrusting = 1;
    truck->vy = Thrust(truck->vy, ThrustStep);
    BlitAt(flameUpImage, screen, tx + 10, ty + 1);
  }
  if (gearDown == 0) {
    if (AnyHeld(LEFT, UPLEFT, DOWNLEFT)) {
      truck->image = truckLeftImage;
      thrusting = 1;
      truck->vx = Thrust(truck->vx, -ThrustStep);
      BlitAt(flameRightImage, screen, tx + 14, ty + 9);
    }
    if (AnyHeld(RIGHT, UPRIGHT, DOWNRIGHT)) {
      truck->image = truckRightImage;
      thrusting = 1;
      truck->vx = Thrust(truck->vx, ThrustStep);
      BlitAt(flameLeftImage, screen, tx + 5, ty + 9);
    }
  }
}

// The rocket loops while a thruster fires; a failed start is tried again next frame.
void RocketSound() {
  if (thrustChannel == -1 && thrusting == 1) {
    thrustChannel = PlaySound(rocketSound, -1);
    puts("Thrust");
  } else if (thrusting == 0) {
    EndThrustSound();
  }
}

// Landing: the lowest-numbered platform under the truck's feet, if slow enough.
void LandingTest() {
  if (gearDown != 1 || platformCount <= 0) return;
  int found = landedOn;
  const int bx = 2 * static_cast<int>(truck->x);
  const float by = truck->y + truck->y + TruckFootLine;
  for (int k = 0; k < platformCount; ++k) {
    if (platformX[k] < bx && bx < platformX[k] + platformWidth[k] && platformY[k] < by &&
        by < platformY[k] + LandingBandDepth && truck->vy > 0 && truck->vx < LandingMaxDrift &&
        static_cast<double>(truck->vy) < LandingMaxFall) {
      truck->vx = truck->vy = 0;
      found = k + 1;
    }
  }
  landedOn = found;
}

// Touching the terrain while not standing on a platform: the truck explodes and is lost.
void CrashTest() {
  if (landedOn != 0 || !TerrainHit()) return;
  exploding = 1;
  PlaySound(explodeSound, 0);
  lives -= 1;
}

// Each landing is evaluated once; the target platform loads or delivers.
void EvaluateLanding() {
  if (landedOn == 0) {
    landingArmed = 1;
    return;
  }
  if (landingArmed != 1) return;
  printf("Landed:%i Target:%i\n", landedOn, target);
  landingArmed = 0;
  if (landedOn != target) return;
  puts("landed right!");
  if (target == pickupPlatform) {
    puts("Loaded Cargo");
    target = dropPlatform;
  } else {
    puts("Cleared Cargo");
    money = money + fee;
    routeIndex += 1;
    target = pickupPlatform = routeFrom[routeIndex];
    dropPlatform = routeTo[routeIndex];
    fee = CargoFee;
  }
}

// The cargo waits on its platform or hangs behind the truck, which it weighs down.
void PlaceCargo() {
  if (target == pickupPlatform) {
    truck->gravity = EmptyGravity;
    if (target != 0) {
      cargoMarker->x = static_cast<float>(platformX[target - 1] - static_cast<int>(truck->x));
      cargoMarker->y = static_cast<float>(platformY[target - 1] - static_cast<int>(truck->y) - 22);
    }
  } else {
    truck->gravity = LoadedGravity;
    cargoMarker->x = FacesLeft() ? truck->x + 14 : truck->x - 14;
    cargoMarker->y = truck->y - 2;
  }
  cargoMarker->visible = target != 0 ? 1 : 0;
}

}  // namespace

void DrawScenery(SDL_Surface* screen, int tx, int ty) {
  DrawWindow(backgroundImage, screen, tx / 2, ty / 2);
  DrawWindow(terrainView ? terrainView : terrainImage, screen, tx, ty);
}

Uint32 ReadPixel(SDL_Surface* s, int x, int y) {
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  const bool locked = SDL_MUSTLOCK(s);
  if (locked && SDL_LockSurface(s) != 0) return 0;
  Uint32 value = 0;
  if (s->format->BytesPerPixel == 3) {  // byte 0 lowest, whatever the machine's byte order
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 3;
    value = p[0] + 256u * p[1] + 65536u * p[2];
  } else {
    value = PixelValue(s, x, y);
  }
  if (locked) SDL_UnlockSurface(s);
  return value;
}

int TerrainHit() {
  if (truck->x < 0 || truck->y < 0 || truck->x > TruckMaxX || truck->y > TruckMaxY) return 1;
  const int x = 2 * static_cast<int>(truck->x), y = 2 * static_cast<int>(truck->y);
  const Uint32 p1 = ReadPixel(terrainImage, x, y + 5);
  if (p1 != FreeSpacePixel) return 1;
  const Uint32 p2 = ReadPixel(terrainImage, x + 24, y + 20);
  return p2 != p1 ? 1 : 0;
}

void EndThrustSound() {
  if (thrustChannel == -1) return;
  HaltChannel(thrustChannel);
  thrustChannel = -1;
  puts("Thrust End");
}

int LevelStartScreen(SDL_Surface*) {
  if (!truck) {
    truck = NewMovingObject(truckRightImage, 0, 0);
    truck->gravity = EmptyGravity;
    truck->bounce = 0;
  }
  if (currentLevel == 1) {
    money = 0;
    lives = TrucksPerGame;
  }
  LoadSoundsOnce();
  truck->image = truckRightImage;
  fee = CargoFee;
  exploding = landedOn = routeIndex = gearDown = 0;
  LoadArrowImagesOnce();
  truck->x = static_cast<float>(startX);
  truck->y = static_cast<float>(startY);
  truck->vx = truck->vy = 0;
  dropPlatform = routeTo[0];
  target = pickupPlatform = routeFrom[0];
  PopScreen();
  PushScreen(FlightScreen);
  return 0;
}

int FlightScreen(SDL_Surface* screen) {
  const int tx = static_cast<int>(truck->x), ty = static_cast<int>(truck->y);
  if (fee > 0) fee = std::max(0.0f, static_cast<float>(fee - FeeDecay));  // never pays below 0
  DrawScenery(screen, tx, ty);
  if (target == 0 && PassStargate(screen, tx, ty)) return 0;
  if (exploding == 1) {
    Explode(screen);
  } else {
    DrawAndStepObjects(screen);
    Steer(screen, tx, ty);
    RocketSound();
    if (Held(START)) {
      currentPad[START] = 0;
      PushScreen(PauseScreen);
    }
    LandingTest();
    CrashTest();
  }
  EvaluateLanding();
  PlaceCargo();
  DrawHud(screen);
  return 0;
}
