// Loading levels: the shipped four as the flight shows them, and levels that cannot be played.
#include <gtest/gtest.h>
#include <sys/stat.h>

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
#include "image_files.h"
#include "level.h"
#include "same_level_record.h"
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

std::string LevelFile(int n, const char* name) { return AssetFile::LevelFolder(n) + name; }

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

void WriteData(const std::string& text) {
  std::ofstream(LevelFile(1, AssetFile::LevelData), std::ios::trunc) << text;
}

void MakeFifo(const std::string& path) {
  std::filesystem::remove(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
}

void LinkTo(const char* target, const std::string& path) {
  std::filesystem::remove(path);
  std::filesystem::create_symlink(target, path);
}

// A one-colour palette picture of this size in place of the file.
void WritePicture(const std::string& path, int w, int h) {
  IndexedImage picture(w, h, 0);
  picture.palette = {{90, 60, 40}};
  std::string error;
  ASSERT_TRUE(WritePalettePng(picture, path, &error)) << error;
}

// The start of a PNG file that claims this size: refused from its header, never decoded.
void WritePngHeader(const std::string& path, Uint32 w, Uint32 h) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (Uint32 v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(v >> shift & 0xff);
  bytes += std::string("\x08\x03\0\0\0", 5) + std::string(4 + 4096, '\x55');
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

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

// A level load (in a menu frame, or a flight frame at the stargate) has SDL run-length encode
// the terrain view for the screen at once, and leaves the frame being drawn as it was; the
// view then shows the terrain exactly as the plain keyed terrain does.
TEST_F(LevelLoad, ALevelLoadEncodesTheTerrainViewAndLeavesTheScreenAsItWas) {
  SDL_Surface* plain = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xf800, 0x07e0, 0x1f, 0);
  int rockAtTheCorner = 0;
  for (int n = 1; n <= LastLevel; ++n) {
    SCOPED_TRACE(n);
    SDL_FillRect(gameScreen, nullptr, SDL_MapRGB(gameScreen->format, 255, 0, 255));
    const std::vector<Uint32> before = RawPixels(gameScreen);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(LoadLevel(n));
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(RawPixels(gameScreen) == before);
    ASSERT_NE(terrainView, nullptr);
    EXPECT_TRUE(terrainView->flags & SDL_SRCCOLORKEY);
    if (LibraryShowsRle()) {
      EXPECT_TRUE(terrainView->flags & SDL_RLEACCEL) << "encoded when loaded";
    }
    if (TerrainPixel(0, 0) != FreeSpacePixel) ++rockAtTheCorner;
    for (const auto& at :
         {std::make_pair(0, 0), std::make_pair(151, 97), std::make_pair(296, 216)}) {
      DrawScenery(gameScreen, at.first, at.second);
      SDL_Rect far{static_cast<Sint16>(at.first / 2), static_cast<Sint16>(at.second / 2), 320, 240};
      SDL_BlitSurface(backgroundImage, &far, plain, nullptr);
      SDL_Rect near{static_cast<Sint16>(at.first), static_cast<Sint16>(at.second), 320, 240};
      SDL_BlitSurface(terrainImage, &near, plain, nullptr);
      EXPECT_TRUE(RawPixels(gameScreen) == RawPixels(plain)) << at.first << ", " << at.second;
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
      // Files that are no level file at all: nothing hangs or reads without end.
      {"data file empty", [] { WriteData(""); },
       LevelFile(1, AssetFile::LevelData) + ": no line holds a number\n"},
      {"data file a FIFO", [] { MakeFifo(LevelFile(1, AssetFile::LevelData)); },
       LevelFile(1, AssetFile::LevelData) + ": cannot read the level data: not a regular file\n"},
      {"data file /dev/zero", [] { LinkTo("/dev/zero", LevelFile(1, AssetFile::LevelData)); },
       LevelFile(1, AssetFile::LevelData) + ": cannot read the level data: not a regular file\n"},
      {"data file a folder",
       [] {
         std::filesystem::remove(LevelFile(1, AssetFile::LevelData));
         std::filesystem::create_directory(LevelFile(1, AssetFile::LevelData));
       },
       LevelFile(1, AssetFile::LevelData) +
           ": cannot read the level data: a directory, not a regular file\n"},
      {"start out of reach", [] { WriteData("99999999999\n10\n0\n0\n"); },
       LevelFile(1, AssetFile::LevelData) +
           ": the start (2147483647, 10) lies outside the truck's area 0..296 x 0..216\n"},
      // The shipped terrain is 620 x 460.
      {"platform beyond the terrain", [] { WriteData("150\n90\n1\n600\n100\n48\n0\n"); },
       LevelFile(1, AssetFile::LevelData) +
           ": platform 1 at (600, 100) width 48 lies outside the 620 x 460 terrain\n"},
      {"platform wider than the terrain", [] { WriteData("150\n90\n1\n0\n100\n99999999999\n0\n"); },
       LevelFile(1, AssetFile::LevelData) +
           ": platform 1 at (0, 100) width 2147483647 lies outside the 620 x 460 terrain\n"},
      {"platform width below 0", [] { WriteData("150\n90\n1\n100\n100\n-48\n0\n"); },
       LevelFile(1, AssetFile::LevelData) + ": platform 1 has a width of -48, below 0\n"},
      // Pictures the game cannot use.
      {"terrain 1 x 1", [] { WritePicture(LevelFile(1, AssetFile::LevelTerrain), 1, 1); },
       LevelFile(1, AssetFile::LevelTerrain) +
           ": cannot load the picture: 1 x 1, smaller than 617 x 456\n"},
      {"terrain 4000 x 4000",
       [] { WritePngHeader(LevelFile(1, AssetFile::LevelTerrain), 4000, 4000); },
       LevelFile(1, AssetFile::LevelTerrain) +
           ": cannot load the picture: 4000 x 4000, larger than 1024 x 1024\n"},
      {"background too small",
       [] { WritePicture(LevelFile(1, AssetFile::LevelBackground), 480, 347); },
       LevelFile(1, AssetFile::LevelBackground) +
           ": cannot load the picture: 480 x 347, smaller than 468 x 348\n"},
      {"map too large", [] { WritePicture(LevelFile(1, AssetFile::LevelMap), 37, 23); },
       LevelFile(1, AssetFile::LevelMap) +
           ": cannot load the picture: 37 x 23, larger than 36 x 30\n"},
      {"platform tile larger than the screen",
       [] { WritePicture(AssetFile::PlatformTile, 321, 6); },
       std::string(AssetFile::PlatformTile) +
           ": cannot load the picture: 321 x 6, larger than 320 x 240\n"},
  };
  for (const Case& c : cases) {
    TempFolder data(TempFolderUse::CopiedData);
    SCOPED_TRACE(c.name);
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

// A level file is read up to a bound, which no level reaches: text after the route, however
// long, changes nothing.
TEST_F(LevelLoad, ALevelFileWithALongTailLoadsAsWithout) {
  TempFolder data(TempFolderUse::CopiedData);
  testing::internal::CaptureStdout();
  ASSERT_TRUE(LoadLevel(1));
  const std::string plain = testing::internal::GetCapturedStdout();
  const LevelRecord read = SaveLevelRecord();
  std::ofstream(LevelFile(1, AssetFile::LevelData), std::ios::app) << std::string(300000, '7');
  testing::internal::CaptureStdout();
  ASSERT_TRUE(LoadLevel(1));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), plain);
  EXPECT_TRUE(SameLevelRecord(SaveLevelRecord(), read));
}

}  // namespace
