// The generated files load in SDL 1.2 exactly as the games expect: palette PNGs keep their
// raw indices, RGB PNGs and BMPs keep their colours, WAVs keep their format.
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "embed_file.h"
#include "harness.h"
#include "image_files.h"
#include "pixel_grid.h"
#include "sound_files.h"
#include "synth.h"

namespace {

// Checks the writers by round trip: a test makes a small picture or sound, writes it to a
// temporary path, loads it through SDL and compares the result with what went in. The grid parser
// and the array text need no files and are compared with expected values directly. Paths carry the
// process id, so runs at the same time do not share files, and they are noted when handed out, so
// that clean-up also happens after an assertion ends a test early.
class AssetFiles : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& path : written) std::remove(path.c_str());
  }
  std::string TempPath(const std::string& name) {
    written.push_back("/tmp/assetkit-test-" + std::to_string(getpid()) + "-" + name);
    return written.back();
  }
  std::vector<std::string> written;
};

// Pixel value at (x, y) in the surface's own format.
Uint32 RawPixel(SDL_Surface* s, int x, int y) {
  // Rows are `pitch` bytes apart, which can be more than the width.
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  // At other depths the result is a value no 8-bit index can equal, so the comparison fails.
  return s->format->BytesPerPixel == 1 ? p[x] : 0xFFFFFFFF;
}

}  // namespace

TEST_F(AssetFiles, PalettePngLoadsAsEightBitsWithTheRawIndices) {
  IndexedImage image(3, 2);
  image.palette = {{0, 0, 0}, {255, 0, 255}, {10, 20, 30}};
  // The second row mirrors the first, so swapped rows would show.
  image.pixels = {0, 1, 2, 2, 1, 0};
  const std::string path = TempPath("indexed.png");
  std::string error;
  ASSERT_TRUE(WritePalettePng(image, path, &error)) << error;

  SDL_Surface* loaded = IMG_Load(path.c_str());
  // An ASSERT, since the lines below dereference the surface.
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->format->BitsPerPixel, 8);
  EXPECT_EQ(loaded->format->Amask, 0u);
  EXPECT_EQ(loaded->flags & SDL_SRCCOLORKEY, 0u) << "no tRNS chunk, so no key of its own";
  // The running number becomes a column and a row: 5 is (2, 1), the last pixel.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(RawPixel(loaded, i % 3, i / 3), image.pixels[i]);
  // The pixel at (2, 0) has index 2, so this checks the palette's colours as well as the indices.
  const Rgb third = ReadRgb(loaded, 2, 0);
  EXPECT_EQ(third, (Rgb{10, 20, 30}));
  SDL_FreeSurface(loaded);
}

TEST_F(AssetFiles, PalettePngRefusesIndicesOutsideThePalette) {
  IndexedImage image(2, 1);
  image.palette = {{0, 0, 0}};
  // With one palette entry, 1 is the first index out of range.
  image.pixels = {0, 1};
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_FALSE(EncodePalettePng(image, &bytes, &error));
  EXPECT_NE(error.find("outside the palette"), std::string::npos);
}

TEST_F(AssetFiles, TrueColourFilesKeepTheirColoursAndSizes) {
  // An odd width makes every BMP row need padding.
  RgbImage image(5, 3, Rgb{0, 255, 0});
  // Marks in two opposite corners and the middle reveal flipped rows or columns, and the unequal
  // channels of the second mark reveal swapped red and blue.
  image.at(0, 0) = {255, 0, 0};
  image.at(4, 2) = {1, 2, 3};
  image.at(2, 1) = {0, 0, 255};
  struct Case {
    const char* name;
    // The three writers share this signature, so one loop can test them all.
    bool (*write)(const RgbImage&, const std::string&, std::string*);
    int bitsPerPixel;
    bool isBmp;
  };
  const Case cases[] = {
      {"rgb.png", WriteRgbPng, 24, false},
      {"rgb24.bmp", WriteBmp24, 24, true},
      {"rgb32.bmp", WriteBmp32, 32, true},
  };
  for (const Case& c : cases) {
    // Adds the case's name to failures inside the loop.
    SCOPED_TRACE(c.name);
    const std::string path = TempPath(c.name);
    std::string error;
    ASSERT_TRUE(c.write(image, path, &error)) << error;
    // BMPs go through SDL's own loader, PNGs through SDL_image.
    SDL_Surface* loaded = c.isBmp ? SDL_LoadBMP(path.c_str()) : IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << SDL_GetError();
    EXPECT_EQ(loaded->w, 5);
    EXPECT_EQ(loaded->h, 3);
    EXPECT_EQ(loaded->format->BitsPerPixel, c.bitsPerPixel);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) EXPECT_EQ(ReadRgb(loaded, x, y), image.at(x, y));
    }
    SDL_FreeSurface(loaded);
  }
}

TEST_F(AssetFiles, WavLoadsAsSixteenBitStereoAtTheHandheldsRate) {
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0);
  // The first half stays in range and the second goes beyond it, so one sound tests both scaling
  // and clipping.
  const Sound sound = SynthesizeSound(0.1, [](double t) { return t < 0.05 ? 0.5 : -2.0; });
  const std::string path = TempPath("tone.wav");
  std::string error;
  ASSERT_TRUE(WriteWav(sound, path, &error)) << error;
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  ASSERT_NE(SDL_LoadWAV(path.c_str(), &spec, &samples, &length), nullptr) << SDL_GetError();
  EXPECT_EQ(spec.freq, 22050);
  EXPECT_EQ(spec.format, AUDIO_S16LSB);
  EXPECT_EQ(spec.channels, 2);
  // 0.1 seconds at 22050 is 2205 frames, each of 2 channels with 2 bytes: 8820 bytes.
  EXPECT_EQ(length, 2205u * 2 * 2);
  // Joined low byte first, the order in the file, so the test does not depend on the host.
  const int16_t first = static_cast<int16_t>(samples[0] | samples[1] << 8);
  const int16_t last = static_cast<int16_t>(samples[length - 2] | samples[length - 1] << 8);
  // 0.5 * 32767 is 16383.5, and the cast drops the fraction.
  EXPECT_EQ(first, 16383);
  // Clipping to -1 before scaling by 32767 means that -32768 does not occur.
  EXPECT_EQ(last, -32767) << "values beyond -1 are clipped";
  SDL_FreeWAV(samples);
  SDL_Quit();
}

TEST(PixelGrid, ParsesCharactersIntoTheirPaletteIndices) {
  IndexedImage image;
  std::string error;
  ASSERT_TRUE(
      ParsePixelGrid("# cursor corner\n"
                     "colour . 1 ff00ff\n"
                     "colour # 3 ffffff\n"
                     "grid\n"
                     "#..\n"
                     ".##\n",
                     &image, &error))
      << error;
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  // The first # opens a comment, but after the grid line the same character is a pixel of index 3.
  EXPECT_EQ(image.pixels, (std::vector<uint8_t>{3, 1, 1, 1, 3, 3}));
  // The highest index named is 3, hence four entries; an ASSERT, because the lines below index
  // into them.
  ASSERT_EQ(image.palette.size(), 4u);
  EXPECT_EQ(image.palette[1], (Rgb{255, 0, 255}));
  EXPECT_EQ(image.palette[0], (Rgb{0, 0, 0})) << "unnamed entries are black";
}

TEST(PixelGrid, ReportsWhatIsWrongWithABadGrid) {
  struct Case {
    const char* text;
    const char* expectedError;
  };
  // Line numbers count from 1. The last case has none, because missing rows are noticed only after
  // the whole text is read.
  const Case cases[] = {
      {"colour . 0 000000\ngrid\n..\n...\n", "line 4: row length differs"},
      {"colour . 0 000000\ngrid\n.x\n", "line 3: character 'x' has no colour"},
      {"colour . 300 000000\ngrid\n.\n", "line 1: colour lines read"},
      {"colour . 0 zzzzzz\ngrid\n.\n", "line 1: bad colour value"},
      {"size 2 2\n", "line 1: unknown keyword 'size'"},
      {"colour . 0 000000\n", "no grid rows"},
  };
  for (const Case& c : cases) {
    IndexedImage image;
    std::string error;
    EXPECT_FALSE(ParsePixelGrid(c.text, &image, &error)) << c.text;
    // Only a part of the message is compared, so its remaining words can change freely.
    EXPECT_NE(error.find(c.expectedError), std::string::npos) << error;
  }
}

TEST(ByteArraySource, WritesEveryByteInOrder) {
  // Three bytes leave the row unfinished, which checks that the last one still ends its line and
  // keeps its comma.
  EXPECT_EQ(ByteArraySource("iTest", {0x00, 0xff, 0x10}),
            "static const unsigned char iTest[] = {\n  0x00, 0xff, 0x10,\n};\n");
}
