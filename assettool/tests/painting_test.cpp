// The generators' colour arithmetic rounds as asked and stays inside a channel's range, and
// their noise is the same on every call, so every build paints and plays the same files.
#include "painting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "synth.h"

// Checks colour and noise results held in memory against hand-worked values or statistical bounds.
// The colour tests compare single results exactly, while the noise tests gather many samples first
// and then judge their range and spread. Noise takes its position and salt as arguments, so one
// grid pass suffices; WhiteNoise advances with each call, so two instances are stepped together.
TEST(Painting, MixAndShadeRoundAsAskedAndClipToTheChannelRange) {
  const Rgb black{0, 0, 0}, white{255, 255, 255};
  const struct {
    const char* what;
    // Each channel is worked out separately: at t 0.25, 200 towards 100 gives 175, and 0 towards
    // 255 gives 63.75, which rounds to 64.
    Rgb got, expected;
  } cases[] = {
      {"a third of the way, to the nearest", Mix(black, white, 1 / 3.0), Rgb{85, 85, 85}},
      {"half-way rounds up", Mix(black, Rgb{1, 3, 5}, 0.5), Rgb{1, 2, 3}},
      {"half-way cut down", Mix(black, Rgb{1, 3, 5}, 0.5, Rounding::Down), Rgb{0, 1, 2}},
      {"downwards, channel by channel", Mix(Rgb{200, 10, 0}, Rgb{100, 10, 255}, 0.25),
       Rgb{175, 10, 64}},
      {"t below 0 is a", Mix(Rgb{10, 20, 30}, white, -2), Rgb{10, 20, 30}},
      {"t above 1 is b", Mix(black, Rgb{10, 20, 30}, 7), Rgb{10, 20, 30}},
      {"shaded, to the nearest", Shade(Rgb{100, 3, 255}, 0.5), Rgb{50, 2, 128}},
      {"shaded, cut down", Shade(Rgb{100, 3, 255}, 0.5, Rounding::Down), Rgb{50, 1, 127}},
      {"brighter clips at 255", Shade(Rgb{200, 100, 0}, 1.5), Rgb{255, 150, 0}},
      {"a negative factor clips at 0", Shade(Rgb{200, 100, 1}, -1), Rgb{0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got.r, c.expected.r) << c.what;
    EXPECT_EQ(c.got.g, c.expected.g) << c.what;
    EXPECT_EQ(c.got.b, c.expected.b) << c.what;
  }
}

TEST(Painting, ScreenColoursDropTheLowBitsOfEachChannel) {
  EXPECT_EQ(ToRgb565(Rgb{255, 255, 255}), 0xFFFF);
  EXPECT_EQ(ToRgb565(Rgb{0, 255, 0}), 0x07E0);
  // Red and blue lose three bits and green two: 100 and 103 both become 12, 200 and 203 become 50,
  // 200 and 207 become 25.
  EXPECT_EQ(ToRgb565(Rgb{100, 200, 200}), ToRgb565(Rgb{103, 203, 207}));
  // Green 204 is the next step, 51 against 50.
  EXPECT_NE(ToRgb565(Rgb{100, 200, 200}), ToRgb565(Rgb{100, 204, 200}));
}

TEST(Painting, NoiseIsRepeatableSpreadAndSalted) {
  // The extremes start at the opposite ends, so samples within 0 to 1 can move them.
  double lowest = 1, highest = 0, total = 0;
  int sameUnderOtherSalt = 0;
  const int side = 64;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const double n = Noise(x, y);
      ASSERT_EQ(n, Noise(x, y, 0));
      lowest = std::min(lowest, n);
      highest = std::max(highest, n);
      total += n;
      if (n == Noise(x, y, 1)) ++sameUnderOtherSalt;
    }
  }
  EXPECT_GE(lowest, 0.0);
  EXPECT_LE(highest, 1.0);
  // Evenly spread, about 41 of the 4096 samples would fall below 0.01.
  EXPECT_LT(lowest, 0.01);
  EXPECT_GT(highest, 0.99);
  EXPECT_NEAR(total / (side * side), 0.5, 0.05);
  // A few chance matches are tolerated.
  EXPECT_LT(sameUnderOtherSalt, 4);
  EXPECT_NE(Noise(-1, 0), Noise(1, 0)) << "negative positions are not folded onto positive";
}

TEST(Synth, WhiteNoiseRepeatsFromTheSameStartAndSpansMinusOneToOne) {
  WhiteNoise first, second;
  std::vector<double> a, b;
  for (int i = 0; i < 20000; ++i) {
    a.push_back(first.next());
    b.push_back(second.next());
  }
  EXPECT_EQ(a, b);
  const auto [lowest, highest] = std::minmax_element(a.begin(), a.end());
  EXPECT_GE(*lowest, -1.0);
  EXPECT_LE(*highest, 1.0);
  // Evenly spread, about 100 of the 20000 draws would fall below -0.99.
  EXPECT_LT(*lowest, -0.99);
  EXPECT_GT(*highest, 0.99);
}
