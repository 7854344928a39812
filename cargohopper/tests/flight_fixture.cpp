// The made-up level and the recorded mixer of the flight tests.
#include "flight_fixture.h"

#include <cstdlib>
#include <cstring>

#include "program_state.h"
#include "sfont.h"
#include "surfaces.h"

std::vector<std::string> mixerCalls;
int nextPlayResult = 3;

namespace {

Uint32 FixedTicks() { return 4711; }

int RecordPlay(int channel, Mix_Chunk* chunk, int loops) {
  const char* name = chunk == rocketSound ? "rocket" : chunk == explodeSound ? "explode" : "?";
  mixerCalls.push_back(std::string("play ") + name + " " + std::to_string(channel) + " " +
                       std::to_string(loops));
  return nextPlayResult;
}

int RecordHalt(int channel) {
  mixerCalls.push_back("halt " + std::to_string(channel));
  return 0;
}

// Stand-ins for the two chunks: only their addresses are used, the mixer never sees them.
Mix_Chunk fakeExplode = {}, fakeRocket = {};

}  // namespace

SDL_Surface* FlightTest::Surface(int w, int h, Uint32 raw) {
  const SDL_PixelFormat* f = screen->format;
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, f->Rmask, f->Gmask, f->Bmask, 0);
  SDL_FillRect(s, nullptr, raw);
  owned.push_back(s);
  return s;
}

void FlightTest::Rock(int x, int y) {
  SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
  SDL_FillRect(terrainImage, &r, rockPixel);
}

void FlightTest::SetUp() {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  screen = OpenScreen(16, SDL_HWSURFACE | SDL_DOUBLEBUF);
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(Rgb(KeyRed, KeyGreen, KeyBlue), FreeSpacePixel);
  rockPixel = Rgb(90, 60, 40);

  // Sprites: plain blocks of known colours.
  truckRightImage = Surface(24, 24, Rgb(255, 255, 0));
  truckRightGearImage = Surface(24, 24, Rgb(255, 200, 0));
  truckLeftImage = Surface(24, 24, Rgb(0, 255, 255));
  truckLeftGearImage = Surface(24, 24, Rgb(0, 200, 255));
  stargateImage = Surface(48, 48, Rgb(128, 0, 128));
  cargoImage = Surface(16, 16, Rgb(160, 82, 45));
  lifeSymbolImage = Surface(6, 6, Rgb(255, 255, 255));
  flameLeftImage = Surface(4, 4, Rgb(255, 0, 0));
  flameRightImage = Surface(4, 4, Rgb(255, 64, 0));
  flameUpImage = Surface(4, 4, Rgb(255, 128, 0));
  flameDownImage = Surface(4, 4, Rgb(255, 192, 0));
  const Uint8 arrowShade[5] = {40, 80, 0, 120, 160};
  for (int slot : {0, 1, 3, 4}) arrowImages[slot] = Surface(8, 8, Rgb(0, 0, arrowShade[slot]));

  // A font of 95 glyphs, each one white dot between single magenta markers 4 pixels apart.
  SDL_Surface* fontImage = Surface(4 * 95 + 1, 6, Rgb(0, 0, 0));
  for (int i = 0; i <= 95; ++i) {
    SDL_Rect marker = {static_cast<Sint16>(4 * i), 0, 1, 1};
    SDL_FillRect(fontImage, &marker, Rgb(255, 0, 255));
    SDL_Rect dot = {static_cast<Sint16>(4 * i + 2), 2, 1, 2};
    if (i < 95) SDL_FillRect(fontImage, &dot, Rgb(255, 255, 255));
  }
  smallFont = bigFont = OpenBitmapFont(fontImage);
  ASSERT_NE(smallFont, nullptr);
  fonts.push_back(smallFont);

  // The level: free space, two platforms 72 wide with solid tiles under their tops, a floor.
  // The level's pictures are freed through their globals: a level load may replace them.
  backgroundImage = Surface(480, 360, Rgb(20, 20, 60));
  terrainImage = Surface(640, 480, FreeSpacePixel);
  mapImage = Surface(32, 24, Rgb(0, 0, 0));
  owned.resize(owned.size() - 3);
  for (int x : {PlatformOneX, PlatformTwoX}) {
    SDL_Rect tile = {static_cast<Sint16>(x), PlatformTop, PlatformSpan, 8};
    SDL_FillRect(terrainImage, &tile, rockPixel);
  }
  SDL_Rect floor = {0, FloorTop, 640, 40};
  SDL_FillRect(terrainImage, &floor, rockPixel);
  startX = MadeUpStartX;
  startY = MadeUpStartY;
  platformCount = 2;
  platformX[0] = PlatformOneX;
  platformX[1] = PlatformTwoX;
  platformY[0] = platformY[1] = PlatformTop;
  platformWidth[0] = platformWidth[1] = PlatformSpan;
  routeCount = 2;  // cargo from 1 to 2, then from 2 to 1, then the stargate
  routeFrom[0] = 1, routeTo[0] = 2;
  routeFrom[1] = 2, routeTo[1] = 1;

  ClearObjectList();
  cargoMarker = NewMovingObject(cargoImage, 80, 80);
  cargoMarker->visible = 0;
  cargoMarker->gravity = 0;
  ResetGameState();
  explosionFrame = 0;
  memset(padState, 0, sizeof padState);
  currentPad = padState;
  explodeSound = &fakeExplode;
  rocketSound = &fakeRocket;
  mixerCalls.clear();
  nextPlayResult = 3;
  PlayChannel = RecordPlay;
  HaltChannel = RecordHalt;
  systemSeam.ticks = FixedTicks;
  EmptyScreenStack();
}

void FlightTest::TearDown() {
  EmptyScreenStack();
  RestoreProgramStart();
  delete truck;
  delete cargoMarker;
  truck = cargoMarker = nullptr;
  ClearObjectList();
  ResetGameState();
  explosionFrame = 0;
  memset(padState, 0, sizeof padState);
  explodeSound = rocketSound = nullptr;
  for (BitmapFont* font : fonts) free(font);
  smallFont = bigFont = nullptr;
  for (SDL_Surface* s : owned) SDL_FreeSurface(s);
  owned.clear();
  truckRightImage = truckRightGearImage = truckLeftImage = truckLeftGearImage = nullptr;
  stargateImage = cargoImage = lifeSymbolImage = nullptr;
  flameLeftImage = flameRightImage = flameUpImage = flameDownImage = nullptr;
  for (SDL_Surface*& arrow : arrowImages) arrow = nullptr;
  for (SDL_Surface** level :
       {&backgroundImage, &terrainImage, &terrainView, &mapImage, &platformImage})
    ReleaseSurface(level);
  startX = startY = platformCount = routeCount = 0;
  memset(platformX, 0, sizeof platformX);
  memset(platformY, 0, sizeof platformY);
  memset(platformWidth, 0, sizeof platformWidth);
  memset(routeFrom, 0, sizeof routeFrom);
  memset(routeTo, 0, sizeof routeTo);
  SDL_Quit();
}

void FlightTest::Frames(int count) {
  for (int i = 0; i < count && topScreen; ++i) topScreen->handler(screen);
}

void FlightTest::StartLevel(int level) {
  currentLevel = level;
  MakeTerrainView(screen);  // as LoadLevel does for a level from files
  PushScreen(LevelStartScreen);
  Frames(1);
  ASSERT_EQ(Top(), FlightScreen);
}

void FlightTest::HoverOver(int platform, float vy) {
  const int k = platform - 1;
  truck->x = static_cast<float>((platformX[k] + 20) / 2);
  // After this frame's move the foot line (2y + 24) lies 1.5 below the platform's top.
  truck->y = (platformY[k] + 1.5f - TruckFootLine) / 2 - vy;
  truck->vx = 0;
  truck->vy = vy;
  truck->gravity = 0;
  landingArmed = 1;  // it has been flying
  if (!gearDown) {
    currentPad[A] = 1;  // lowered in this frame, before the landing test
  }
}
