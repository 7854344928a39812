// Flight in the started game over the shipped levels: from the menu into level 1, what a
// flight frame shows, the stargate into level 2. Screenshots go to the build's screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>

#include "assets.h"
#include "end_screens.h"
#include "explosion.h"
#include "flight.h"
#include "frame_screens.h"
#include "game_fixture.h"
#include "game_state.h"
#include "level.h"

namespace {

class FlightPlay : public CargohopperGame {
 protected:
  // From the menu's "Start Game" to the first flight frame of level 1.
  void FlyIntoLevelOne() {
    SkipSplashes();
    PressForOneFrame(A);
    ASSERT_EQ(currentLevel, 1);
    for (int i = 0; i < 200 && !OnTop(FlightScreen); ++i) Frame();
    ASSERT_TRUE(OnTop(FlightScreen));
  }
};

// The screen at (x, y) as the scenery shows it for a truck at (tx, ty): terrain where it is
// solid, the half-speed background through the free space.
Rgb Scenery(int tx, int ty, int x, int y) {
  const Uint32 terrain = ReadPixel(terrainImage, tx + x, ty + y);
  if (terrain != FreeSpacePixel) return ReadRgb(terrainImage, tx + x, ty + y);
  return ReadRgb(backgroundImage, tx / 2 + x, ty / 2 + y);
}

bool Near(float x, float y, int px, int py, int reach) {
  return abs(static_cast<int>(x) - px) < reach && abs(static_cast<int>(y) - py) < reach;
}

TEST_F(FlightPlay, FlightFrameShowsTheSceneryUnderTheSpritesAndTheStatusDisplay) {
  FlyIntoLevelOne();
  PressPad(UP);
  PressPad(RIGHT);
  Frames(5);
  const int tx = static_cast<int>(truck->x), ty = static_cast<int>(truck->y);
  Frame();
  SaveScreenshot(gameScreen, "cargohopper_flight.png");
  int compared = 0;
  for (int y = 21; y < 205; y += 3) {
    for (int x = 0; x < ScreenWidth; x += 3) {
      if (Near(truck->x, truck->y, x, y, 45) || Near(cargoMarker->x, cargoMarker->y, x, y, 45)) {
        continue;
      }
      const Rgb expected = Scenery(tx, ty, x, y), shown = ReadRgb(gameScreen, x, y);
      ASSERT_TRUE(shown == expected) << "at " << x << "," << y;
      ++compared;
    }
  }
  EXPECT_GT(compared, 5000);
  EXPECT_EQ(ReadPixel(gameScreen, 305, 19), SDL_MapRGB(gameScreen->format, 200, 160, 160));
  // Falling slowly: the green lamp.
  EXPECT_EQ(ReadPixel(gameScreen, 1, 14), SDL_MapRGB(gameScreen->format, 0, 255, 0));
}

TEST_F(FlightPlay, FaceButtonHeldThroughTheCountdownLowersTheGearInTheFirstFlightFrame) {
  SkipSplashes();
  PressForOneFrame(A);  // "Start Game"
  PressPad(B);          // held from the countdown on
  for (int i = 0; i < 200 && !OnTop(FlightScreen); ++i) Frame();
  ASSERT_TRUE(OnTop(FlightScreen));
  EXPECT_EQ(gearDown, 0);
  Frame();
  EXPECT_EQ(gearDown, 1);
  EXPECT_EQ(truck->image, truckRightGearImage);
  Frames(3);  // once per press
  EXPECT_EQ(gearDown, 1);
}

TEST_F(FlightPlay, ExplosionOverTheLevel) {
  FlyIntoLevelOne();
  exploding = 1;
  Frames(12);
  SaveScreenshot(gameScreen, "cargohopper_explosion.png");
  EXPECT_EQ(explosionFrame, 12);
  EXPECT_TRUE(OnTop(FlightScreen));
}

TEST_F(FlightPlay, StargateLeadsIntoTheNextLevel) {
  FlyIntoLevelOne();
  target = pickupPlatform = 0;
  truck->x = truck->y = 40.5f;  // near the gate, outside its window
  truck->vx = truck->vy = 0;
  Frame();
  SaveScreenshot(gameScreen, "cargohopper_stargate.png");
  ASSERT_TRUE(OnTop(FlightScreen));
  truck->x = truck->y = 25.5f;
  testing::internal::CaptureStdout();
  Frame();
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("data/level002/terrain.png\n"), std::string::npos) << printed;
  EXPECT_EQ(currentLevel, 2);
  EXPECT_TRUE(OnTop(CountdownSetupScreen));
  for (int i = 0; i < 200 && !OnTop(FlightScreen); ++i) Frame();
  ASSERT_TRUE(OnTop(FlightScreen));
  EXPECT_EQ(truck->x, startX);
  EXPECT_EQ(truck->y, startY);
  EXPECT_EQ(target, routeFrom[0]);
  Frame();
  SaveScreenshot(gameScreen, "cargohopper_level2.png");
}

}  // namespace
