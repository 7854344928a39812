// The status display over the flight and the explosion drawn under it.
#include <cmath>
#include <limits>

#include "flight_fixture.h"

namespace {

// Where the fall-speed lamp and the direction arrow are read.
constexpr int LampX = 5, LampY = 14, ArrowX = 263, ArrowY = 13;

class HudTest : public FlightTest {
 protected:
  void SetUp() override {
    FlightTest::SetUp();
    StartLevel();
    truck->x = 100;
    truck->y = 100;
  }
  Uint32 Band() { return Rgb(200, 160, 160); }
};

TEST_F(HudTest, FallSpeedLamp) {
  struct Case {
    float vy;
    const char* lamp;
  } cases[] = {
      {1.0f, "red"},    {0.99f, "green"}, {5.0f, "red"}, {0, "green"},
      {-3.0f, "green"}, {-3.1f, "green"},  // -31 (less a hair) cut towards zero: still shown
      {-3.11f, "none"}, {-4.0f, "none"},
  };
  for (const Case& c : cases) {
    truck->vy = c.vy;
    DrawHud(screen);
    const std::string lamp = ScreenPixel(LampX, LampY) == Rgb(255, 0, 0)   ? "red"
                             : ScreenPixel(LampX, LampY) == Rgb(0, 255, 0) ? "green"
                             : ScreenPixel(LampX, LampY) == Band()         ? "none"
                                                                           : "?";
    EXPECT_EQ(lamp, c.lamp) << "vy " << c.vy;
    EXPECT_EQ(ScreenPixel(10, LampY), Band());  // 10 wide
  }
}

TEST_F(HudTest, ArrowPointsTowardsTheTarget) {
  // Platform 1 spans terrain x 200..272, centre 236; its top is at terrain y 300.
  struct Case {
    int target;
    float x, y;
    int slot;
  } cases[] = {
      {1, 118.0f, 150.0f, 3},  // centre exactly at twice x: right; top at twice y: down
      {1, 118.9f, 150.9f, 3},  // the truck's place is truncated
      {1, 119.0f, 150.0f, 4},  // centre left of the truck
      {1, 118.0f, 150.5f, 3}, {1, 118.0f, 151.0f, 0},  // platform above: up
      {1, 130.0f, 160.0f, 1}, {0, 10.0f, 10.0f, 1},    // stargate: left and up
  };
  for (const Case& c : cases) {
    target = c.target;
    truck->x = c.x;
    truck->y = c.y;
    DrawHud(screen);
    EXPECT_EQ(ScreenPixel(ArrowX, ArrowY), ReadPixel(arrowImages[c.slot], 0, 0))
        << "target " << c.target << " at " << c.x << "," << c.y;
  }
}

TEST_F(HudTest, MapDotLivesAndBands) {
  truck->x = 296;
  truck->y = 216;
  lives = 3;
  DrawHud(screen);
  EXPECT_EQ(ScreenPixel(284 + 29, 210 + 21), MapDotPixel);
  EXPECT_EQ(ScreenPixel(284 + 30, 210 + 22), MapDotPixel);
  EXPECT_EQ(ScreenPixel(284 + 31, 210 + 21), ReadPixel(mapImage, 0, 0));
  EXPECT_EQ(ScreenPixel(0, 0), Rgb(110, 160, 160));
  EXPECT_EQ(ScreenPixel(319, 19), Band());
  const Uint32 symbol = ReadPixel(lifeSymbolImage, 0, 0);
  EXPECT_EQ(ScreenPixel(2, 2), symbol);
  EXPECT_EQ(ScreenPixel(18, 2), symbol);
  EXPECT_EQ(ScreenPixel(26, 2), Rgb(110, 160, 160));
  lives = 0;
  DrawHud(screen);
  EXPECT_EQ(ScreenPixel(2, 2), Rgb(110, 160, 160));
}

TEST_F(HudTest, AnyMoneyIsShownWithinTheBuffer) {
  for (float value : {0.0f, 1e30f, -1e30f, std::numeric_limits<float>::max(),
                      std::numeric_limits<float>::infinity(), std::nanf("")}) {
    money = fee = value;
    DrawHud(screen);
  }
  SUCCEED();  // the sanitizer build catches an overflow
}

TEST_F(HudTest, ExplosionDrawsItsRandomNumbersInOrder) {
  unsigned seeds[2] = {};
  static int calls;
  static unsigned* seen;
  calls = 0;
  seen = seeds;
  Random = [] { return (calls++ * 7919) % 2147483647; };
  SeedRandom = [](unsigned seed) { seen[seen[0] ? 1 : 0] = seed; };
  StepExplosion(screen, 40, 60);
  EXPECT_EQ(seeds[0], 4711u);  // the clock, before the particles and again before the colours
  EXPECT_EQ(seeds[1], 4711u);
  EXPECT_EQ(calls, 200 * 3 + 200 * 3);
  auto u = [](int call) { return ((call * 7919) % 2147483647) * (1.0 / 2147483648.0); };
  for (int i : {0, 1, 199}) {
    const Particle& p = particles[i];
    const float vx = static_cast<float>(2 * u(3 * i) - 1);
    const float vy = static_cast<float>(2 * u(3 * i + 1) - 1);
    const float drift = static_cast<float>(u(3 * i + 2));
    EXPECT_EQ(p.vx, vx);
    EXPECT_EQ(p.vy, vy);
    EXPECT_EQ(p.drift, drift);
    EXPECT_EQ(p.x, (52.0f + vx) + drift);
    EXPECT_EQ(p.y, (72.0f + vy) + drift);
  }
}

TEST_F(HudTest, ExplosionPlotsEachParticleInItsColour) {
  Random = [] { return 1 << 30; };  // u = 0.5: no spread, drift 0.5, grey 127
  for (int frame = 1; frame <= 3; ++frame) {
    EXPECT_EQ(StepExplosion(screen, 100, 50), 0);
    const int at = static_cast<int>(112 + 0.5f * frame);
    EXPECT_EQ(ScreenPixel(at, at - 50), Rgb(127, 127, 127)) << frame;
  }
}

TEST_F(HudTest, ExplosionLasts51FramesAndStartsAfresh) {
  for (int frame = 1; frame <= 50; ++frame) ASSERT_EQ(StepExplosion(screen, 100, 100), 0);
  EXPECT_EQ(StepExplosion(screen, 100, 100), 1);
  EXPECT_EQ(explosionFrame, 0);
  StepExplosion(screen, 10, 10);  // the next one is seeded around its own truck
  EXPECT_NEAR(particles[0].x, 22, 2.5);
}

TEST_F(HudTest, ExplosionAtTheCornersSkipsPointsOffTheScreen) {
  for (int at : {-12, 296}) {
    explosionFrame = 0;
    for (int frame = 0; frame < 51; ++frame) StepExplosion(screen, at, at);
  }
  PutPixel(screen, -1, 0, 0);
  PutPixel(screen, 0, -1, 0);
  PutPixel(screen, 320, 0, 0);
  PutPixel(screen, 0, 240, 0);
  PutPixel(screen, 319, 239, 1234);
  EXPECT_EQ(ScreenPixel(319, 239), 1234u);
}

}  // namespace
