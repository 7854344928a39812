// Palette reduction: few colours survive exactly, many come back close to what was drawn,
// and the result is always a palette picture that the PNG writer takes.
#include "palette_reduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "image_files.h"

namespace {

// A picture `count` pixels wide, one row, pixel i coloured by `colour(i)`.
RgbImage Strip(int count, Rgb (*colour)(int)) {
  RgbImage image(count, 1);
  for (int i = 0; i < count; ++i) image.at(i, 0) = colour(i);
  return image;
}

uint8_t Clamp(double v) { return static_cast<uint8_t>(std::min(255.0, std::max(0.0, v))); }

Rgb FourColours(int i) { return Rgb{Clamp(i % 4 * 60), 7, 200}; }
Rgb RedSteps(int i) { return Rgb{Clamp(i), 0, 0}; }
Rgb Grey(int i) { return Rgb{Clamp(i), Clamp(i), Clamp(i)}; }

// Shades of a few base colours, as the games' drawn backgrounds are made: 1200 colours.
Rgb ShadedRamps(int i) {
  const Rgb bases[] = {{24, 44, 30}, {42, 30, 22}, {92, 96, 108}, {22, 26, 58}};
  const Rgb base = bases[i % 4];
  const double f = 0.3 + 1.2 * (i / 4) / 300.0;
  return Rgb{Clamp(base.r * f), Clamp(base.g * f), Clamp(base.b * f)};
}

// 16 levels on each channel: 4096 colours spread evenly, the hardest case for 256 entries.
Rgb ColourCube(int i) {
  return Rgb{Clamp(i % 16 * 17), Clamp(i / 16 % 16 * 17), Clamp(i / 256 * 17)};
}

int LargestChannelError(const RgbImage& original, const IndexedImage& reduced) {
  int largest = 0;
  for (int y = 0; y < original.height; ++y) {
    for (int x = 0; x < original.width; ++x) {
      const Rgb a = original.at(x, y), b = reduced.palette.at(reduced.at(x, y));
      largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
  }
  return largest;
}

}  // namespace

TEST(PaletteReduction, KeepsFewColoursExactlyAndBringsManyClose) {
  struct Case {
    const char* name;
    RgbImage picture;
    int maxColours;
    int allowedError;  // per channel, for every pixel
  };
  const Case cases[] = {
      {"four colours", Strip(40, FourColours), 256, 0},
      {"exactly as many colours as entries", Strip(16, RedSteps), 16, 0},
      {"every grey into 16 entries", Strip(256, Grey), 16, 8},  // 16 groups 16 wide
      {"shaded ramps into 256 entries", Strip(1200, ShadedRamps), 256, 1},
      {"a colour cube into 256 entries", Strip(4096, ColourCube), 256, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const IndexedImage reduced = ReduceToPalette(c.picture, c.maxColours);
    EXPECT_EQ(reduced.width, c.picture.width);
    EXPECT_EQ(reduced.height, c.picture.height);
    EXPECT_LE(static_cast<int>(reduced.palette.size()), c.maxColours);
    EXPECT_LE(LargestChannelError(c.picture, reduced), c.allowedError);
    std::vector<uint8_t> png;
    std::string error;
    EXPECT_TRUE(EncodePalettePng(reduced, &png, &error)) << error;
  }
}
