// Draws blockdrop's four built-in pictures and writes them as C++ source that the game
// includes, and its menu icons: usage make_blockdrop_pictures <output file> <icon folder>.
#include <string>
#include <vector>

#include "bar_colours.h"
#include "embed_file.h"
#include "generator_main.h"
#include "icons.h"
#include "image_files.h"
#include "key_green.h"

namespace {

const Rgb KeyGreen = {keyGreen.r, keyGreen.g, keyGreen.b};

Rgb Darker(Rgb c, int percent) {
  return {static_cast<uint8_t>(c.r * percent / 100), static_cast<uint8_t>(c.g * percent / 100),
          static_cast<uint8_t>(c.b * percent / 100)};
}

Rgb Lighter(Rgb c, int percent) {
  auto up = [&](int v) { return static_cast<uint8_t>(v + (255 - v) * percent / 100); };
  return {up(c.r), up(c.g), up(c.b)};
}

// Seven 15x15 tiles side by side, kinds 1 to 7: a 12x12 face at the top left and a darker
// bevel three pixels deep along its right and bottom edges, cut diagonally at the corners.
RgbImage DrawTiles() {
  const Rgb colours[7] = {{222, 40, 40},    // 1 red
                          {48, 84, 226},    // 2 blue
                          {40, 184, 64},    // 3 green
                          {246, 140, 24},   // 4 orange
                          {40, 206, 222},   // 5 cyan
                          {240, 216, 40},   // 6 yellow
                          {152, 64, 204}};  // 7 purple
  RgbImage tiles(105, 15, KeyGreen);
  for (int kind = 0; kind < 7; ++kind) {
    const int left = 15 * kind;
    const Rgb face = colours[kind];
    for (int depth = 3; depth >= 1; --depth) {
      tiles.fillRect(left + depth, depth, 12, 12, Darker(face, 70 - 10 * depth));
    }
    tiles.fillRect(left, 0, 12, 12, face);
    tiles.fillRect(left, 0, 12, 1, Lighter(face, 45));
    tiles.fillRect(left, 0, 1, 12, Lighter(face, 45));
  }
  return tiles;
}

Rgb BarRgb(int well) {
  return {wellBarColour[well].r, wellBarColour[well].g, wellBarColour[well].b};
}

// The two wells on their halves of the screen: frame bars, shadow and cell grid.
RgbImage DrawBackground() {
  const Rgb blue = {0, 113, 188}, teal = {0, 115, 106};
  const Rgb black = {0, 0, 0}, grey = {112, 112, 112}, darkGrey = {70, 70, 70};
  RgbImage back(320, 240, blue);
  back.fillRect(160, 0, 160, 240, teal);
  struct Well {
    int left;  // x of the first cell
    Rgb bar;
  };
  for (const Well& well : {Well{10, BarRgb(0)}, Well{187, BarRgb(1)}}) {
    const int frameLeft = well.left - 3, frameRight = well.left + 120;  // bars' first x
    back.fillRect(frameLeft, 35, 126, 3, well.bar);
    back.fillRect(frameLeft, 230, 126, 3, well.bar);
    back.fillRect(frameLeft, 35, 3, 198, well.bar);
    back.fillRect(frameRight, 35, 3, 198, well.bar);
    back.fillRect(well.left, 38, 120, 192, grey);
    for (int i = 1; i <= 10; ++i) back.fillRect(well.left + 12 * i - 1, 38, 1, 192, darkGrey);
    for (int i = 1; i <= 16; ++i) back.fillRect(well.left, 38 + 12 * i - 1, 120, 1, darkGrey);
    back.fillRect(well.left, 38, 120, 3, black);
    back.fillRect(well.left, 38, 3, 192, black);
  }
  return back;
}

// Digits 0 to 9, 10x13 each, as seven-segment figures in white with a dark edge on green.
RgbImage DrawDigits() {
  // Segments a to g of each digit, as bits 0 to 6.
  const int segments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  struct Bar {
    int x, y, w, h;
  };
  const Bar bars[7] = {{2, 1, 6, 2}, {7, 2, 2, 4}, {7, 7, 2, 4}, {2, 10, 6, 2},
                       {1, 7, 2, 4}, {1, 2, 2, 4}, {2, 5, 6, 2}};
  RgbImage digits(100, 13, KeyGreen);
  for (int d = 0; d < 10; ++d) {
    for (int s = 0; s < 7; ++s) {
      if (segments[d] & (1 << s)) {
        const Bar& b = bars[s];
        digits.fillRect(10 * d + b.x, b.y, b.w, b.h, {248, 248, 248});
      }
    }
  }
  return digits;
}

// The maker's badge: "BLOCKDROP" in a 3x5 pixel font on a dark plate with cut corners.
RgbImage DrawBadge() {
  const char* font[][5] = {
      {"##.", "#.#", "##.", "#.#", "##."},  // B
      {"#..", "#..", "#..", "#..", "###"},  // L
      {"###", "#.#", "#.#", "#.#", "###"},  // O
      {"###", "#..", "#..", "#..", "###"},  // C
      {"#.#", "#.#", "##.", "#.#", "#.#"},  // K
      {"##.", "#.#", "#.#", "#.#", "##."},  // D
      {"##.", "#.#", "##.", "#.#", "#.#"},  // R
      {"##.", "#.#", "##.", "#..", "#.."},  // P
  };
  const std::string letters = "BLOCKDROP", glyphs = "BLOCKDRP";
  RgbImage badge(50, 10, KeyGreen);
  badge.fillRect(1, 0, 48, 10, {24, 24, 40});
  badge.fillRect(0, 1, 50, 8, {24, 24, 40});
  for (size_t i = 0; i < letters.size(); ++i) {
    const auto& glyph = font[glyphs.find(letters[i])];
    const Rgb ink = i < 5 ? Rgb{250, 210, 60} : Rgb{240, 240, 240};
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 3; ++x) {
        if (glyph[y][x] == '#') badge.at(7 + 4 * static_cast<int>(i) + x, 2 + y) = ink;
      }
    }
  }
  return badge;
}

// The picture's length as a 32-bit constant, then its bytes.
std::string PictureSource(const std::string& name, const std::vector<uint8_t>& bytes) {
  return "static const uint32_t " + name + "_size = " + std::to_string(bytes.size()) + ";\n" +
         ByteArraySource(name, bytes);
}

// The four pictures as C++ source in the file `path`.
bool WritePictureSource(const std::string& path, std::string* error) {
  std::vector<uint8_t> tiles, back;
  if (!EncodeRgbPng(DrawTiles(), &tiles, error) || !EncodeRgbPng(DrawBackground(), &back, error)) {
    return false;
  }
  const std::string source =
      "// Generated by make_blockdrop_pictures: blockdrop's built-in pictures.\n" +
      PictureSource("iImage", tiles) + PictureSource("iBack", back) +
      PictureSource("iDigit", EncodeBmp32(DrawDigits())) +
      PictureSource("iKerv", EncodeBmp24(DrawBadge()));
  return WriteBytes(path, std::vector<uint8_t>(source.begin(), source.end()), error);
}

// The menu icon: four of the game's tiles, red, blue, yellow and green, filling a square of
// black.
bool WriteMenuIcons(const std::string& folder, std::string* error) {
  constexpr int Tile = 15, Side = 32, Margin = (Side - 2 * Tile) / 2;
  const RgbImage tiles = DrawTiles();
  const int kinds[2][2] = {{0, 1}, {5, 2}};  // kind - 1, by row and column
  RgbImage icon(Side, Side);
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 2; ++column) {
      for (int y = 0; y < Tile; ++y) {
        for (int x = 0; x < Tile; ++x) {
          const Rgb pixel = tiles.at(kinds[row][column] * Tile + x, y);
          if (!(pixel == KeyGreen))
            icon.at(Margin + column * Tile + x, Margin + row * Tile + y) = pixel;
        }
      }
    }
  }
  return WriteIcons(icon, folder, "blockdrop", error);
}

}  // namespace

int main(int argc, char** argv) {
  return RunGenerator(argc, argv, "<output file> <icon folder>", 2,
                      [](const std::vector<std::string>& arguments, std::string* error) {
                        return WritePictureSource(arguments[0], error) &&
                               WriteMenuIcons(arguments[1], error);
                      });
}
