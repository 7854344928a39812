// Loading levels: the shipped four as the flight shows them, and levels that cannot be played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "asset_files.h"
#include "end_screens.h"
#include "flight.h"
#include "game_assets.h"
#include "game_fixture.h"
#include "game_state.h"
#include "level.h"
#include "level_globals.h"
#include "screen_stack.h"
#include "truck_reach.h"

namespace {

class LevelLoad : public CargohopperGame {
 protected:
  void SetUp() override {
    saved = SaveLevelRecord();
    CargohopperGame::SetUp();
  }
  void TearDown() override {
    CargohopperGame::TearDown();
    RestoreLevelRecord(saved);
  }
  LevelRecord saved;
};

std::string LevelFile(int n, const char* name) {
  char folder[32];
  snprintf(folder, sizeof folder, AssetFile::LevelFolderFormat, n);
  return std::string(folder) + name;
}

// What the flight shows with the truck at screen (x, y): the background at half the
// terrain's rate, the terrain over it, the truck, and the mini-map in its corner.
void DrawFlightView(SDL_Surface* view, int x, int y) {
  SDL_Rect far{static_cast<Sint16>(x / 2), static_cast<Sint16>(y / 2), 320, 240};
  SDL_BlitSurface(backgroundImage, &far, view, nullptr);
  SDL_Rect near{static_cast<Sint16>(x), static_cast<Sint16>(y), 320, 240};
  SDL_BlitSurface(terrainImage, &near, view, nullptr);
  SDL_Rect at{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_BlitSurface(truckRightGearImage, nullptr, view, &at);
  SDL_Rect corner{284, 210, 0, 0};
  SDL_BlitSurface(mapImage, nullptr, view, &corner);
}

Uint32 TerrainPixel(int x, int y) { return ReadPixel(terrainImage, x, y); }

TEST_F(LevelLoad, LoadsEachShippedLevelWithItsPlatformsDrawnIn) {
  SDL_Surface* view = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xf800, 0x07e0, 0x1f, 0);
  for (int n = 1; n <= LastLevel; ++n) {
    testing::internal::CaptureStdout();
    ASSERT_TRUE(LoadLevel(n)) << n;
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(currentLevel, n);
    EXPECT_EQ(printed.find(LevelFile(n, AssetFile::LevelBackground) + "\n" +
                           LevelFile(n, AssetFile::LevelTerrain) + "\n" +
                           LevelFile(n, AssetFile::LevelData) + "\nTX:"),
              0u)
        << printed;
    ASSERT_TRUE(terrainImage && backgroundImage && mapImage && platformImage);
    EXPECT_EQ(terrainImage->format->BitsPerPixel, 16);
    EXPECT_TRUE(terrainImage->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(terrainImage->format->colorkey, FreeSpacePixel);
    EXPECT_TRUE(mapImage->flags & SDL_SRCCOLORKEY);
    EXPECT_GE(platformCount, 3);
    EXPECT_LE(platformCount, 8);

    // Each platform's tiles are solid terrain now; the air above them is free.
    for (int k = 0; k < platformCount; ++k) {
      int solid = 0;
      for (int x = platformX[k]; x < platformX[k] + platformWidth[k]; ++x)
        solid += TerrainPixel(x, platformY[k] + 1) != FreeSpacePixel;
      EXPECT_GE(solid, platformWidth[k] / 2) << "level " << n << " platform " << k + 1;
      EXPECT_EQ(TerrainPixel(platformX[k] + platformWidth[k] / 2, platformY[k] - 1), FreeSpacePixel)
          << "level " << n << " platform " << k + 1;
    }

    SaveScreenshot(terrainImage, "cargohopper-level00" + std::to_string(n) + "-terrain.png");
    DrawFlightView(view, startX, startY);
    SaveScreenshot(view, "cargohopper-level00" + std::to_string(n) + "-start.png");
    const int k = routeFrom[0] - 1;  // where the first cargo waits
    DrawFlightView(view, platformX[k] / 2 + 4, platformY[k] / 2 - 12);
    SaveScreenshot(view, "cargohopper-level00" + std::to_string(n) + "-first-cargo.png");
    DrawFlightView(view, 28, 28);
    SaveScreenshot(view, "cargohopper-level00" + std::to_string(n) + "-stargate.png");
  }
  SDL_FreeSurface(view);
}

std::vector<Uint16> Pixels(SDL_Surface* surface) {
  std::vector<Uint16> pixels;
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(surface->pixels) +
                                                      y * surface->pitch);
    pixels.insert(pixels.end(), row, row + surface->w);
  }
  SDL_UnlockSurface(surface);
  return pixels;
}

// A level load (in a menu frame, or a flight frame at the stargate) has SDL run-length encode
// the terrain view for the screen at once, and leaves the frame being drawn as it was; the
// view then shows the terrain exactly as the plain keyed terrain does.
TEST_F(LevelLoad, ALevelLoadEncodesTheTerrainViewAndLeavesTheScreenAsItWas) {
  SDL_Surface* plain = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xf800, 0x07e0, 0x1f, 0);
  int rockAtTheCorner = 0;
  for (int n = 1; n <= LastLevel; ++n) {
    SCOPED_TRACE(n);
    SDL_FillRect(gameScreen, nullptr, SDL_MapRGB(gameScreen->format, 255, 0, 255));
    const std::vector<Uint16> before = Pixels(gameScreen);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(LoadLevel(n));
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(Pixels(gameScreen) == before);
    ASSERT_NE(terrainView, nullptr);
    EXPECT_TRUE(terrainView->flags & SDL_RLEACCEL) << "encoded when loaded";
    if (TerrainPixel(0, 0) != FreeSpacePixel) ++rockAtTheCorner;
    for (const auto& at :
         {std::make_pair(0, 0), std::make_pair(151, 97), std::make_pair(296, 216)}) {
      DrawScenery(gameScreen, at.first, at.second);
      SDL_Rect far{static_cast<Sint16>(at.first / 2), static_cast<Sint16>(at.second / 2), 320, 240};
      SDL_BlitSurface(backgroundImage, &far, plain, nullptr);
      SDL_Rect near{static_cast<Sint16>(at.first), static_cast<Sint16>(at.second), 320, 240};
      SDL_BlitSurface(terrainImage, &near, plain, nullptr);
      EXPECT_TRUE(Pixels(gameScreen) == Pixels(plain)) << at.first << ", " << at.second;
    }
  }
  EXPECT_GT(rockAtTheCorner, 0) << "the put-back corner pixel was never drawn over";
  SDL_FreeSurface(plain);
}

// The level checker's landing places, tried in the real flight: the truck lands in each of
// the checker's rows and columns over a platform, and in none beside them.
TEST_F(LevelLoad, TheFlightLandsWhereTheLevelCheckerSaysItDoes) {
  SkipSplashes();
  testing::internal::CaptureStdout();
  ASSERT_TRUE(LoadLevel(LastLevel));
  PushScreen(LevelStartScreen);
  Frame();
  ASSERT_TRUE(OnTop(FlightScreen));
  // One flight frame with the truck falling slowly, gear out, so that after its move its
  // y lies at `y`; whether it landed on platform k + 1.
  auto landsAt = [](int k, float x, float y) {
    exploding = landedOn = 0;
    lives = 4;
    gearDown = 1;
    target = pickupPlatform = routeFrom[0];
    dropPlatform = routeTo[0];
    truck->gravity = 0;
    truck->vx = 0;
    truck->vy = 0.01f;
    truck->x = x;
    truck->y = y - truck->vy;
    Frame();
    return landedOn == k + 1;
  };
  for (int k = 0; k < platformCount; ++k) {
    const int top = platformY[k];
    const float bandTop = (top - TruckFootLine) / 2.0f;
    const float bandBottom = (top - TruckFootLine + LandingBandDepth) / 2.0f;
    const int first = FirstLandingColumn(platformX[k]);
    const int last = LastLandingColumn(platformX[k], platformWidth[k]);
    const int row = FirstLandingRow(top);
    // Columns, at a height inside the band.
    const float inBand = (bandTop + bandBottom) / 2;
    EXPECT_FALSE(landsAt(k, first - 1 + 0.5f, inBand)) << "platform " << k + 1;
    EXPECT_TRUE(landsAt(k, first + 0.5f, inBand)) << "platform " << k + 1;
    EXPECT_TRUE(landsAt(k, last + 0.5f, inBand)) << "platform " << k + 1;
    EXPECT_FALSE(landsAt(k, last + 1 + 0.5f, inBand)) << "platform " << k + 1;
    // Rows: the band's part in each of the checker's rows, and the rows on either side.
    const float x = (first + last) / 2 + 0.5f;
    for (int r = row; r < row + LandingRows; ++r) {
      const float from = std::max<float>(r, bandTop), to = std::min<float>(r + 1, bandBottom);
      ASSERT_LT(from, to) << "row " << r << " misses the band of platform " << k + 1;
      EXPECT_TRUE(landsAt(k, x, (from + to) / 2)) << "platform " << k + 1 << " row " << r;
    }
    EXPECT_FALSE(landsAt(k, x, row - 0.5f)) << "platform " << k + 1;
    EXPECT_FALSE(landsAt(k, x, row + LandingRows + 0.5f)) << "platform " << k + 1;
  }
  testing::internal::GetCapturedStdout();
}

// The checker's stargate window, tried in the real flight on the last level: a truck in
// the middle of a window position ends the game with the winner picture.
TEST_F(LevelLoad, TheFlightPassesTheStargateWhereTheLevelCheckerSaysItDoes) {
  SkipSplashes();
  testing::internal::CaptureStdout();
  ASSERT_TRUE(LoadLevel(LastLevel));
  PushScreen(LevelStartScreen);
  Frame();
  auto passesAt = [](int x, int y) {
    EmptyScreenStack();
    PushScreen(FlightScreen);
    exploding = landedOn = gearDown = 0;
    lives = 4;
    target = pickupPlatform = dropPlatform = 0;
    truck->vx = truck->vy = 0;
    truck->x = x + 0.5f;
    truck->y = y + 0.5f;
    Frame();
    return OnTop(WinnerScreen);
  };
  const int edges[][2] = {{22, 27}, {23, 27}, {31, 27}, {32, 27}, {27, 22},
                          {27, 23}, {27, 31}, {27, 32}, {23, 23}, {31, 31}};
  for (const auto& e : edges)
    EXPECT_EQ(passesAt(e[0], e[1]), InStargateWindow(e[0], e[1])) << e[0] << ", " << e[1];
  EXPECT_TRUE(InStargateWindow(23, 31));
  EXPECT_FALSE(InStargateWindow(22, 27));
  testing::internal::GetCapturedStdout();
}

TEST_F(LevelLoad, ALevelThatCannotBePlayedIsNamedOnStandardError) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    std::string message;
  } cases[] = {
      {"no data file", [] { std::filesystem::remove(LevelFile(1, AssetFile::LevelData)); },
       LevelFile(1, AssetFile::LevelData) +
           ": cannot read the level data: No such file or directory\n"},
      {"route count too large",
       [] { std::ofstream(LevelFile(1, AssetFile::LevelData)) << "10\n10\n1\n0\n100\n48\n50\n"; },
       LevelFile(1, AssetFile::LevelData) + ": route count 50 is outside 0..49\n"},
      {"no terrain", [] { std::filesystem::remove(LevelFile(1, AssetFile::LevelTerrain)); },
       LevelFile(1, AssetFile::LevelTerrain) + ": cannot load the picture: "},
      {"no map", [] { std::filesystem::remove(LevelFile(1, AssetFile::LevelMap)); },
       LevelFile(1, AssetFile::LevelMap) + ": cannot load the picture: "},
      {"no platform tile", [] { std::filesystem::remove(AssetFile::PlatformTile); },
       std::string(AssetFile::PlatformTile) + ": cannot load the picture: "},
  };
  for (const Case& c : cases) {
    DataFolderCopy data;
    c.spoil();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadLevel(1)) << c.name;
    testing::internal::GetCapturedStdout();
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.name << ": " << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << c.name << ": " << error;
  }
}

}  // namespace
