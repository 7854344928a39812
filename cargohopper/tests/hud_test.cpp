// The status display over the flight: fee, target, money, lamp, arrow, mini-map and trucks.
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

TEST_F(HudTest, AnyMoneyIsShownAndTheDisplayIsDrawnToItsEnd) {
  // The sanitizer build also catches a text that overflows its buffer.
  auto moneyDots = [this] {  // each glyph of the made-up font is a white dot
    int dots = 0;
    for (int y = 0; y < 10; ++y) {
      for (int x = 220; x < ScreenWidth; ++x) dots += ScreenPixel(x, y) == Rgb(255, 255, 255);
    }
    return dots;
  };
  for (float value : {0.0f, 1e30f, -1e30f, std::numeric_limits<float>::max(),
                      std::numeric_limits<float>::infinity(), std::nanf("")}) {
    SCOPED_TRACE(value);
    money = fee = value;
    lives = 1;
    SDL_FillRect(screen, nullptr, 0);
    DrawHud(screen);
    EXPECT_GT(moneyDots(), 0) << "the money is shown";
    EXPECT_EQ(ScreenPixel(2, 2), ReadPixel(lifeSymbolImage, 0, 0)) << "the trucks come last";
  }
}

}  // namespace
