// The truck's flight over a made-up level: thrust, gear, landing, cargo, crashes, the
// stargate, the explosion's course and the sounds.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "end_screens.h"
#include "flight_fixture.h"
#include "frame_screens.h"
#include "temp_folder.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

std::string FramesPrinting(const std::function<void()>& run) {
  CaptureStdout();
  run();
  return GetCapturedStdout();
}

// Thrust from rest, held for many frames: every frame after the first changes vy by the
// thrust less the gravity of the truck's load.
TEST_F(FlightTest, UpThrustPerFrameWithAndWithoutCargo) {
  struct Case {
    bool cargoAboard;
    float change;
  } cases[] = {{false, -0.026f}, {true, -0.02f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cargoAboard ? "cargo aboard" : "cargo waiting");
    StartLevel();
    if (c.cargoAboard) target = dropPlatform;
    truck->y = 100;
    currentPad[UP] = 1;
    Frames(2);  // the first frame sets the load's gravity
    for (int frame = 0; frame < 5; ++frame) {
      const float before = truck->vy;
      Frames(1);
      EXPECT_NEAR(truck->vy - before, c.change, 1e-6);
    }
    EmptyScreenStack();
    currentPad[UP] = 0;
  }
}

TEST_F(FlightTest, LandingNeedsSlowFallAndSlowDriftToTheRight) {
  struct Case {
    float vy, vx;
    int landedOn;
  } cases[] = {
      {0.79f, 0, 1},    {0.8f, 0, 0},    {0, 0, 0},  // must be falling
      {0.5f, 0.49f, 1}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 1},
      {0.5f, -5.0f, 1},  // drifting left lands at any speed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("vy " + std::to_string(c.vy) + " vx " + std::to_string(c.vx));
    StartLevel();
    gearDown = 1;
    truck->image = truckRightGearImage;
    HoverOver(1, c.vy);
    truck->vx = c.vx;
    Frames(1);
    EXPECT_EQ(landedOn, c.landedOn);
    if (c.landedOn) {
      EXPECT_EQ(truck->vx, 0);
      EXPECT_EQ(truck->vy, 0);
    }
    EmptyScreenStack();
  }
}

TEST_F(FlightTest, TooFastForTheLandingIsTestedForACrash) {
  StartLevel();
  gearDown = 1;
  HoverOver(1, 0.8f);
  Frames(3);  // falls on into the platform's tiles
  EXPECT_EQ(landedOn, 0);
  EXPECT_EQ(exploding, 1);
  EXPECT_EQ(lives, 3);
}

TEST_F(FlightTest, GearInNeverLands) {
  StartLevel();
  HoverOver(1, 0.5f);
  currentPad[A] = 0;  // gear stays in
  Frames(1);
  EXPECT_EQ(landedOn, 0);
}

TEST_F(FlightTest, LowestNumberedPlatformWins) {
  platformCount = 4;
  platformX[2] = platformX[3] = 100;
  platformY[2] = platformY[3] = 200;
  platformWidth[2] = platformWidth[3] = 48;
  StartLevel();
  HoverOver(4, 0.5f);
  Frames(1);
  EXPECT_EQ(landedOn, 3);
  EXPECT_EQ(gearDown, 1);
}

TEST_F(FlightTest, LandingElsewherePaysNothingAndCountsEachTime) {
  StartLevel();  // target: platform 1, where the cargo waits
  HoverOver(2, 0.5f);
  EXPECT_EQ(FramesPrinting([&] { Frames(1); }), "Landed:2 Target:1\n");
  EXPECT_EQ(FramesPrinting([&] { Frames(5); }), "");  // standing still: counted once
  currentPad[UP] = 1;
  Frames(1);
  currentPad[UP] = 0;
  EXPECT_EQ(landedOn, 0);
  HoverOver(2, 0.5f);
  EXPECT_EQ(FramesPrinting([&] { Frames(1); }), "Thrust End\nLanded:2 Target:1\n");
  EXPECT_EQ(money, 0);
  EXPECT_EQ(target, 1);
}

TEST_F(FlightTest, LoadThenDeliverPaysTheFeeAndTakesTheNextRouteEntry) {
  StartLevel();
  EXPECT_EQ(target, 1);
  EXPECT_EQ(pickupPlatform, 1);
  EXPECT_EQ(dropPlatform, 2);
  Frames(1);
  EXPECT_EQ(cargoMarker->visible, 1);
  EXPECT_EQ(truck->gravity, EmptyGravity);

  HoverOver(1, 0.5f);
  EXPECT_EQ(FramesPrinting([&] { Frames(1); }), "Landed:1 Target:1\nlanded right!\nLoaded Cargo\n");
  EXPECT_EQ(target, 2);
  EXPECT_EQ(truck->gravity, LoadedGravity);
  EXPECT_FLOAT_EQ(cargoMarker->x, truck->x - 14);  // behind the right-facing truck
  EXPECT_FLOAT_EQ(cargoMarker->y, truck->y - 2);

  currentPad[UP] = 1;  // take off: the cargo is never loaded twice
  Frames(1);
  currentPad[UP] = 0;
  HoverOver(1, 0.5f);
  EXPECT_EQ(FramesPrinting([&] { Frames(1); }), "Thrust End\nLanded:1 Target:2\n");
  currentPad[UP] = 1;
  Frames(1);
  currentPad[UP] = 0;

  HoverOver(2, 0.5f);
  const float feeBefore = fee;
  EXPECT_EQ(FramesPrinting([&] { Frames(1); }),
            "Thrust End\nLanded:2 Target:2\nlanded right!\nCleared Cargo\n");
  EXPECT_NEAR(money, feeBefore - 0.0035, 1e-6) << "the fee left in the delivery's frame";
  EXPECT_EQ(fee, 10.0f);
  EXPECT_EQ(routeIndex, 1);
  EXPECT_EQ(target, 2);
  EXPECT_EQ(pickupPlatform, 2);
  EXPECT_EQ(dropPlatform, 1);
  EXPECT_EQ(truck->gravity, EmptyGravity);
  // The next cargo waits on the platform the truck stands on: 22 above its top, on screen.
  EXPECT_EQ(cargoMarker->x, PlatformTwoX - static_cast<int>(truck->x));
  EXPECT_EQ(cargoMarker->y, PlatformTop - static_cast<int>(truck->y) - 22);
}

TEST_F(FlightTest, AfterTheLastDeliveryTheStargateIsTheTarget) {
  routeCount = 1;
  routeFrom[1] = routeTo[1] = 0;
  StartLevel();
  target = dropPlatform;  // cargo aboard
  HoverOver(2, 0.5f);
  Frames(1);
  EXPECT_EQ(target, 0);
  EXPECT_EQ(pickupPlatform, 0);
  EXPECT_EQ(cargoMarker->visible, 0);
  EXPECT_EQ(truck->gravity, EmptyGravity);
}

// A fee that has run out pays nothing: never an amount below zero, shown as "-0.00".
TEST_F(FlightTest, DeliveryAfterTheFeeRanOutPaysNothing) {
  for (float feeLeft : {0.001f, 0.0034f, 0.0f}) {
    SCOPED_TRACE(feeLeft);
    StartLevel(1);
    target = dropPlatform;
    fee = feeLeft;
    HoverOver(2, 0.5f);
    Frames(1);
    ASSERT_EQ(target, routeFrom[1]) << "delivered";
    EXPECT_EQ(money, 0.0f);
    EXPECT_FALSE(std::signbit(money));
    EmptyScreenStack();
  }
}

TEST_F(FlightTest, TakeOffRaisesTheGearKeepingTheFacing) {
  struct Case {
    SDL_Surface** landedPicture;
    SDL_Surface** flyingPicture;
  } cases[] = {{&truckRightGearImage, &truckRightImage}, {&truckLeftGearImage, &truckLeftImage}};
  for (const Case& c : cases) {
    StartLevel();
    gearDown = 1;
    truck->image = *c.landedPicture;
    HoverOver(1, 0.5f);
    Frames(1);
    ASSERT_EQ(landedOn, 1);
    currentPad[UP] = 1;
    Frames(1);
    currentPad[UP] = 0;
    EXPECT_EQ(landedOn, 0);
    EXPECT_EQ(gearDown, 0);
    EXPECT_EQ(truck->image, *c.flyingPicture);
    EXPECT_LT(truck->vy, 0);
    EmptyScreenStack();
  }
}

TEST_F(FlightTest, GearButtonWhileLandedWaitsForTheTakeOff) {
  StartLevel();
  HoverOver(1, 0.5f);
  Frames(1);
  ASSERT_EQ(landedOn, 1);
  currentPad[A] = 1;
  Frames(3);
  EXPECT_EQ(gearDown, 1);
  EXPECT_EQ(currentPad[A], 1);  // not consumed while landed
  currentPad[UP] = 1;
  Frames(1);  // take-off raises the gear
  EXPECT_EQ(gearDown, 0);
  currentPad[UP] = 0;
  Frames(1);  // the held A lowers it again
  EXPECT_EQ(gearDown, 1);
  EXPECT_EQ(currentPad[A], 0);
  EXPECT_EQ(truck->image, truckRightGearImage);
}

TEST_F(FlightTest, GearTogglesOncePerPressAndBlocksSideThrust) {
  StartLevel();
  currentPad[X] = 1;
  Frames(1);
  EXPECT_EQ(gearDown, 1);
  Frames(1);
  EXPECT_EQ(gearDown, 1);  // the press was consumed
  currentPad[LEFT] = 1;
  Frames(1);
  EXPECT_EQ(truck->vx, 0);
  EXPECT_EQ(truck->image, truckRightGearImage);
  currentPad[B] = 1;
  Frames(1);
  EXPECT_EQ(gearDown, 0);
  EXPECT_FLOAT_EQ(truck->vx, -0.03f);
  EXPECT_EQ(truck->image, truckLeftImage);
}

TEST_F(FlightTest, FaceButtonHeldThroughTheCountdownActsInTheFirstFlightFrame) {
  struct Case {
    int button;
    int gear;
  } cases[] = {{A, 1}, {B, 1}, {X, 1}, {Y, 0}, {SELECT, 0}};
  for (const Case& c : cases) {
    currentPad[c.button] = 1;
    StartLevel();
    EXPECT_EQ(gearDown, 0);
    Frames(1);
    EXPECT_EQ(gearDown, c.gear) << "button " << c.button;
    currentPad[c.button] = 0;
    EmptyScreenStack();
  }
}

TEST_F(FlightTest, DownThrustWhileLandedFiresButDoesNotMove) {
  StartLevel();
  HoverOver(1, 0.5f);
  Frames(1);
  const float y = truck->y;
  currentPad[DOWN] = 1;
  Frames(5);
  EXPECT_EQ(truck->y, y);
  EXPECT_EQ(landedOn, 1);
  EXPECT_EQ(thrusting, 1);
}

TEST_F(FlightTest, CrashTestReadsTwoPixels) {
  StartLevel();
  truck->x = 50.7f;
  truck->y = 40.2f;  // top-left corner on terrain (100, 80)
  struct Case {
    int x, y, hit;
  } cases[] = {
      {100, 85, 1}, {124, 100, 1},  // the two points read
      {101, 85, 0}, {124, 101, 0}, {100, 84, 0}, {123, 100, 0}, {112, 92, 0},
  };
  for (const Case& c : cases) {
    Rock(c.x, c.y);
    EXPECT_EQ(TerrainHit(), c.hit) << c.x << "," << c.y;
    SDL_Rect r = {static_cast<Sint16>(c.x), static_cast<Sint16>(c.y), 1, 1};
    SDL_FillRect(terrainImage, &r, FreeSpacePixel);
  }
  // Both points on rock of the same colour: the first one decides.
  Rock(100, 85);
  Rock(124, 100);
  EXPECT_EQ(TerrainHit(), 1);
}

TEST_F(FlightTest, LeavingTheAreaIsACrash) {
  StartLevel();
  struct Case {
    float x, y;
    int hit;
  } cases[] = {
      {0, 0, 0},        {296, 216, 0},  // the largest place still in the area
      {-0.01f, 100, 1}, {100, -0.01f, 1}, {296.01f, 100, 1}, {100, 216.01f, 1},
  };
  for (const Case& c : cases) {
    truck->x = c.x;
    truck->y = c.y;
    EXPECT_EQ(TerrainHit(), c.hit) << c.x << "," << c.y;
  }
  truck->x = 0.5f;
  truck->y = 100;
  truck->vx = -1;
  Frames(1);
  EXPECT_EQ(exploding, 1);
  EXPECT_EQ(lives, 3);
}

TEST_F(FlightTest, ReadPixelAtEveryDepth) {
  for (int bpp : {8, 16, 24, 32}) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 5, 3, bpp, 0, 0, 0, 0);
    ASSERT_NE(s, nullptr);
    Uint8* p = static_cast<Uint8*>(s->pixels) + 2 * s->pitch + 4 * s->format->BytesPerPixel;
    const Uint8 bytes[4] = {0x11, 0x22, 0x33, 0x44};
    memcpy(p, bytes, s->format->BytesPerPixel);
    // Whole stores of the machine's byte order; three bytes always low byte first.
    Uint32 want = 0;
    if (bpp == 8) want = bytes[0];
    if (bpp == 16) {
      Uint16 v;
      memcpy(&v, bytes, 2);
      want = v;
    }
    if (bpp == 24) want = 0x332211;
    if (bpp == 32) memcpy(&want, bytes, 4);
    EXPECT_EQ(ReadPixel(s, 4, 2), want) << bpp;
    EXPECT_EQ(ReadPixel(s, 5, 2), 0u);
    EXPECT_EQ(ReadPixel(s, 4, 3), 0u);
    EXPECT_EQ(ReadPixel(s, -1, 0), 0u);
    EXPECT_EQ(ReadPixel(s, 0, -1), 0u);
    SDL_FreeSurface(s);
  }
}

TEST_F(FlightTest, StargateWindowIsStrictAndClippedAtTheScreenEdge) {
  struct Case {
    float x, y;
    bool passes;
  } cases[] = {
      {25.5f, 25.5f, true}, {23.0f, 25.5f, false}, {23.01f, 25.5f, true}, {25.5f, 23.0f, false},
      {31.5f, 25.5f, true},  // gate drawn at -1, clipped to 0
      {25.5f, 31.5f, true}, {32.0f, 25.5f, false}, {38.9f, 25.5f, false}, {60, 60, false},
  };
  for (const Case& c : cases) {
    StartLevel(LastLevel);
    target = pickupPlatform = dropPlatform = 0;
    truck->x = c.x;
    truck->y = c.y;
    Frames(1);
    EXPECT_EQ(Top() == WinnerScreen, c.passes) << c.x << "," << c.y;
    EmptyScreenStack();
  }
}

TEST_F(FlightTest, StargateOnlyInStargateMode) {
  StartLevel(LastLevel);
  truck->x = truck->y = 25.5f;  // in the window, but a cargo waits
  Frames(1);
  EXPECT_EQ(Top(), FlightScreen);
}

TEST_F(FlightTest, StargateInTheLastLevelShowsTheWinnerThenTheNameEntry) {
  StartLevel(LastLevel);
  target = pickupPlatform = 0;
  truck->x = truck->y = 25.5f;
  const float feeBefore = fee;
  Frames(1);
  EXPECT_EQ(Top(), WinnerScreen);
  EXPECT_EQ(Second(), GameOverSetupScreen);
  EXPECT_EQ(topScreen->below->below, nullptr);
  EXPECT_LT(fee, feeBefore) << "the fee still decays in the stargate's frame";
}

TEST_F(FlightTest, StargateToALevelThatCannotBeLoadedEndsTheGame) {
  TempFolder noLevels(TempFolderUse::WorkingFolder);
  StartLevel(2);
  target = pickupPlatform = 0;
  truck->x = truck->y = 25.5f;
  Frames(1);
  EXPECT_EQ(Top(), GameOverSetupScreen);
  EXPECT_EQ(Second(), nullptr);
}

// A crash inside the window still completes the level, and the truck is not given back; when
// it was the last truck the game ends there, for it has none left to fly the next level with.
TEST_F(FlightTest, CrashInsideTheStargateWindowStillEndsTheLevel) {
  const struct {
    int level;
    int lives;
    ScreenHandler top;
    ScreenHandler second;
    int levelAfter;
  } cases[] = {
      {1, 1, GameOverSetupScreen, nullptr, 1},
      {LastLevel, 2, WinnerScreen, GameOverSetupScreen, LastLevel},
      {LastLevel, 1, WinnerScreen, GameOverSetupScreen, LastLevel},
      {1, 2, CountdownSetupScreen, LevelStartScreen, 2},  // last: the real level 2 is loaded
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", trucks " << c.lives);
    StartLevel(c.level);
    target = pickupPlatform = 0;
    lives = c.lives;
    truck->x = 22.9f;
    truck->y = 25.5f;
    truck->vx = 0.2f;
    Rock(2 * 23, 2 * 25 + 5);  // under the corner after this frame's move
    Frames(1);
    ASSERT_EQ(exploding, 1);
    EXPECT_EQ(lives, c.lives - 1);
    Frames(1);
    EXPECT_EQ(Top(), c.top);
    EXPECT_EQ(Second(), c.second);
    EXPECT_EQ(currentLevel, c.levelAfter);
    EXPECT_EQ(lives, c.lives - 1);  // not given back
    EXPECT_EQ(explosionFrame, 0);   // the explosion never played
    EmptyScreenStack();
    exploding = 0;
  }
}

TEST_F(FlightTest, ExplosionLasts51FramesThenTheTruckRestarts) {
  StartLevel();
  truck->x = 100;
  truck->y = 100;
  exploding = 1;
  currentPad[UP] = 1;  // not read while exploding
  Frames(50);
  EXPECT_EQ(exploding, 1);
  EXPECT_EQ(explosionFrame, 50);
  EXPECT_EQ(truck->y, 100);
  Frames(1);
  EXPECT_EQ(exploding, 0);
  EXPECT_EQ(explosionFrame, 0);
  EXPECT_EQ(truck->x, MadeUpStartX);
  EXPECT_EQ(truck->y, MadeUpStartY);
  EXPECT_EQ(truck->vx, 0);
  EXPECT_EQ(truck->vy, 0);
  EXPECT_EQ(Top(), FlightScreen);
}

TEST_F(FlightTest, LastTruckLeadsToTheNameEntryAfterItsExplosion) {
  StartLevel();
  lives = 1;
  truck->x = 0.5f;
  truck->vx = -1;  // out of the area
  Frames(1);
  ASSERT_EQ(exploding, 1);
  EXPECT_EQ(lives, 0);
  Frames(50);
  EXPECT_EQ(Top(), FlightScreen);
  Frames(1);
  EXPECT_EQ(Top(), GameOverSetupScreen);
  EXPECT_EQ(Second(), nullptr);
}

TEST_F(FlightTest, FeeDecaysDuringTheExplosionButNotDuringThePause) {
  StartLevel();
  exploding = 1;
  Frames(10);
  EXPECT_NEAR(fee, 10 - 10 * 0.0035, 1e-5);
  exploding = 0;
  explosionFrame = 0;
  currentPad[START] = 1;
  Frames(1);
  EXPECT_EQ(currentPad[START], 0);
  ASSERT_EQ(Top(), PauseScreen);
  const float paused = fee;
  Frames(10);
  EXPECT_EQ(fee, paused);
}

TEST_F(FlightTest, FeeStopsAtZero) {
  StartLevel();
  fee = 0.005f;
  Frames(1);
  EXPECT_EQ(fee, static_cast<float>(0.005f - 0.0035));
  Frames(1);  // the last step would take it below zero
  EXPECT_EQ(fee, 0.0f);
  EXPECT_FALSE(std::signbit(fee));
  Frames(5);
  EXPECT_EQ(fee, 0.0f);
}

TEST_F(FlightTest, NewGameResetsMoneyAndTrucksButNotTheNextLevel) {
  money = 12.5f;
  lives = 2;
  StartLevel(2);
  EXPECT_EQ(money, 12.5f);
  EXPECT_EQ(lives, 2);
  EmptyScreenStack();
  StartLevel(1);
  EXPECT_EQ(money, 0);
  EXPECT_EQ(lives, 4);
  EXPECT_EQ(fee, 10.0f);
  EXPECT_EQ(truck->x, MadeUpStartX);
  EXPECT_EQ(truck->image, truckRightImage);
  EXPECT_EQ(truck->bounce, 0);
}

// The rocket and the explosion sounds, frame by frame: pad held, what the mixer was asked,
// what was printed.
TEST_F(FlightTest, Sounds) {
  struct Frame {
    std::vector<int> held;
    std::vector<std::string> calls;
    std::string printed;
  };
  struct Case {
    const char* name;
    std::function<void(FlightTest&)> setUp;
    std::vector<Frame> frames;
  };
  const std::vector<Case> cases = {
      {"rocket loops while thrusting, halts without",
       [](FlightTest&) {},
       {{{UP}, {"play rocket -1 -1"}, "Thrust\n"},
        {{UP, LEFT}, {}, ""},
        {{}, {"halt 3"}, "Thrust End\n"},
        {{}, {}, ""},
        {{DOWN}, {"play rocket -1 -1"}, "Thrust\n"}}},
      {"a failed start is tried again every frame",
       [](FlightTest&) { nextPlayResult = -1; },
       {{{UP}, {"play rocket -1 -1"}, "Thrust\n"},
        {{UP}, {"play rocket -1 -1"}, "Thrust\n"},
        {{}, {}, ""}}},
      {"a sound that did not load stays silent",
       [](FlightTest&) { rocketSound = nullptr; },
       {{{UP}, {}, "Thrust\n"}, {{UP}, {}, "Thrust\n"}}},
      {"crash: explosion once, rocket halted without a word",
       [](FlightTest& t) {
         truck->x = 100;
         truck->y = 100;
         t.Rock(200, 205);
       },
       {{{UP}, {"play rocket -1 -1", "play explode -1 0"}, "Thrust\n"},
        {{UP}, {"halt 3"}, ""},
        {{UP}, {}, ""}}},
      {"stargate: rocket halted without a word",
       [](FlightTest&) {
         currentLevel = LastLevel;
         target = pickupPlatform = 0;
         truck->x = 23.5f;
         truck->y = 25.5f;
         thrustChannel = 5;
       },
       {{{RIGHT}, {"halt 5"}, ""}}},
      {"the rocket goes on during the pause",
       [](FlightTest&) {},
       {{{UP, START}, {"play rocket -1 -1"}, "Thrust\n"}}},
  };
  Mix_Chunk* const rocket = rocketSound;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartLevel(1);
    thrustChannel = -1;
    c.setUp(*this);
    for (const Frame& f : c.frames) {
      memset(padState, 0, sizeof padState);
      for (int button : f.held) padState[button] = 1;
      mixerCalls.clear();
      EXPECT_EQ(FramesPrinting([&] { Frames(1); }), f.printed);
      EXPECT_EQ(mixerCalls, f.calls);
    }
    EmptyScreenStack();
    memset(padState, 0, sizeof padState);
    rocketSound = rocket;
    nextPlayResult = 3;
    ResetGameState();
  }
}

// Abandoning the game from the pause ends the rocket there, so the next game starts with no
// rocket channel: thrust held from its first frame starts the rocket again.
TEST_F(FlightTest, PauseThatAbandonsTheGameEndsTheRocket) {
  StartLevel();
  currentPad[UP] = 1;
  Frames(1);
  ASSERT_EQ(thrustChannel, 3);
  currentPad[START] = 1;
  Frames(1);
  ASSERT_EQ(Top(), PauseScreen);
  mixerCalls.clear();
  Frames(3);  // the rocket goes on while paused
  EXPECT_TRUE(mixerCalls.empty());
  currentPad[X] = 1;  // quit the game from the pause
  EXPECT_EQ(FramesPrinting([&] { Frames(1); }), "Thrust End\n");
  EXPECT_EQ(Top(), nullptr);
  EXPECT_EQ(mixerCalls, std::vector<std::string>{"halt 3"});
  EXPECT_EQ(thrustChannel, -1);
  // The next game, thrust held from its first frame.
  EmptyScreenStack();
  StartLevel(1);
  mixerCalls.clear();
  nextPlayResult = 4;
  EXPECT_EQ(FramesPrinting([&] { Frames(1); }), "Thrust\n");
  EXPECT_EQ(mixerCalls, std::vector<std::string>{"play rocket -1 -1"});
  EXPECT_EQ(thrustChannel, 4);
}

}  // namespace
