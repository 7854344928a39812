// The crashed truck's explosion: its random numbers, where its particles appear and in which
// colour, its length, and the screen's edges.
#include "flight_fixture.h"

namespace {

class ExplosionTest : public FlightTest {};

// Random values as the generator's raw numbers: u * 2^31.
constexpr int U(double u) { return static_cast<int>(u * 2147483648.0 + 0.5); }

TEST_F(ExplosionTest, EachParticleTakesSpeedAndDriftThenThreeChannelsPerFrame) {
  // Every particle starts with u = 0.75, 0.25, 0.5 (vx +0.5, vy -0.5, drift 0.5), then each
  // plot takes 0.25, 0.5, 0.75 (red 63, green 127, blue 191).
  static int calls;
  static unsigned seeds[2];
  calls = 0;
  seeds[0] = seeds[1] = 0;
  Random = [] {
    static const int start[3] = {U(0.75), U(0.25), U(0.5)};
    static const int colour[3] = {U(0.25), U(0.5), U(0.75)};
    const int call = calls++;
    return call < 3 * ParticleCount ? start[call % 3] : colour[call % 3];
  };
  systemSeam.seedRandom = [](unsigned seed) { seeds[seeds[0] ? 1 : 0] = seed; };
  SDL_FillRect(screen, nullptr, 0);
  StepExplosion(screen, 40, 60);  // the truck's centre: (52, 72)
  EXPECT_EQ(seeds[0], 4711u);     // the clock, before the particles and again before the colours
  EXPECT_EQ(seeds[1], 4711u);
  EXPECT_EQ(calls, 2 * 3 * ParticleCount);
  const Uint32 plotted = Rgb(63, 127, 191);
  EXPECT_EQ(ScreenPixel(53, 72), plotted);  // (52 + 0.5 + 0.5, 72 - 0.5 + 0.5)
  EXPECT_EQ(ScreenPixel(52, 72), 0u);
  calls = 3 * ParticleCount;
  StepExplosion(screen, 40, 60);
  EXPECT_EQ(ScreenPixel(54, 72), plotted) << "one step further out";
  EXPECT_EQ(ScreenPixel(53, 72), plotted) << "earlier points stay until the scenery is redrawn";
}

TEST_F(ExplosionTest, PlotsEachParticleInItsColour) {
  Random = [] { return 1 << 30; };   // u = 0.5: no spread, drift 0.5, grey 127
  const int at[] = {112, 113, 113};  // 112.5, 113, 113.5 along the diagonal from (112, 62)
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(StepExplosion(screen, 100, 50), 0);
    EXPECT_EQ(ScreenPixel(at[frame], at[frame] - 50), Rgb(127, 127, 127)) << frame;
  }
}

TEST_F(ExplosionTest, Lasts51FramesAndStartsAfresh) {
  for (int frame = 1; frame <= 50; ++frame) ASSERT_EQ(StepExplosion(screen, 100, 100), 0);
  EXPECT_EQ(StepExplosion(screen, 100, 100), 1);
  EXPECT_EQ(explosionFrame, 0);
  StepExplosion(screen, 10, 10);  // the next one is seeded around its own truck
  EXPECT_NEAR(particles[0].x, 22, 2.5);
}

TEST_F(ExplosionTest, AtTheCornersSkipsPointsOffTheScreen) {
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
