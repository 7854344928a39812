// Icons at whole multiples of their art's size.
#include "icons.h"

#include <filesystem>
#include <system_error>

// Turns one small square picture into a set of PNG icons: the sizes its side divides are picked,
// then for each a folder is made, the picture enlarged and the file written. Drawing a palette
// picture over a true-colour one is a separate step that does not touch the disk.
std::vector<int> IconSizesFor(int side) {
  std::vector<int> sizes;
  // A side of 0 would divide by zero in the remainder below.
  if (side <= 0) return sizes;
  for (const int size : IconSizes) {
    if (size % side == 0) sizes.push_back(size);
  }
  return sizes;
}

RgbImage ScaleUp(const RgbImage& art, int scale) {
  RgbImage scaled(art.width * scale, art.height * scale);
  for (int y = 0; y < scaled.height; ++y) {
    // Integer division gives each source pixel a block: at scale 3, columns 3 to 5 read column 1.
    for (int x = 0; x < scaled.width; ++x) scaled.at(x, y) = art.at(x / scale, y / scale);
  }
  return scaled;
}

void DrawKeyed(const IndexedImage& picture, int transparent, RgbImage* target, int x, int y) {
  for (int row = 0; row < picture.height; ++row) {
    for (int column = 0; column < picture.width; ++column) {
      const uint8_t index = picture.at(column, row);
      const int tx = x + column, ty = y + row;
      // The picture may hang over the target's edges; what falls outside is skipped.
      if (index == transparent || tx < 0 || ty < 0 || tx >= target->width || ty >= target->height ||
          index >= picture.palette.size()) {
        continue;
      }
      target->at(tx, ty) = picture.palette[index];
    }
  }
}

bool WriteIcons(const RgbImage& art, const std::string& folder, const std::string& game,
                std::string* error) {
  const std::vector<int> sizes = IconSizesFor(art.width);
  if (art.width != art.height || sizes.empty()) {
    *error = game + "'s icon: " + std::to_string(art.width) + "x" + std::to_string(art.height) +
             " is not a square of an icon size's divisor";
    return false;
  }
  for (const int size : sizes) {
    const std::string dir =
        folder + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::error_code made;
    std::filesystem::create_directories(dir, made);
    if (made) {
      *error = dir + ": " + made.message();
      return false;
    }
    // The division is exact, because only multiples of the side were picked.
    if (!WriteRgbPng(ScaleUp(art, size / art.width), dir + "/" + game + ".png", error)) {
      return false;
    }
  }
  return true;
}
