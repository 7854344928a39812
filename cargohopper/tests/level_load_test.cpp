// Loading levels: the shipped four as the flight shows them, and levels that cannot be played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "asset_files.h"
#include "flight.h"
#include "game_assets.h"
#include "game_fixture.h"
#include "game_state.h"
#include "level.h"
#include "level_globals.h"

namespace {

class LevelLoad : public CargohopperGame {
 protected:
  void SetUp() override {
    saved = SaveLevelGlobals();
    CargohopperGame::SetUp();
  }
  void TearDown() override {
    CargohopperGame::TearDown();
    RestoreLevelGlobals(saved);
  }
  LevelGlobals saved;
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
