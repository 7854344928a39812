// The games' menu icons: a small square picture drawn from a game's own art, written at the
// desktop's icon sizes with every pixel a sharp square.
#pragma once

#include <string>
#include <vector>

#include "image_files.h"

// The desktop's icon sizes; an icon is written at those that are whole multiples of its side.
constexpr int IconSizes[] = {16, 24, 32, 48, 64, 96, 128, 192, 256};

// The sizes `art` is written at: the whole multiples of its side among IconSizes.
std::vector<int> IconSizesFor(int side);

// `art` (square) scaled by a whole number, nearest neighbour.
RgbImage ScaleUp(const RgbImage& art, int scale);

// `picture` with the pixels of index `transparent` left out, over `target` at (x, y).
void DrawKeyed(const IndexedImage& picture, int transparent, RgbImage* target, int x, int y);

// Writes `art` at every size of IconSizesFor as <folder>/<n>x<n>/apps/<game>.png, the folders
// made as needed; false with a reason when `art` is not square or a write failed.
bool WriteIcons(const RgbImage& art, const std::string& folder, const std::string& game,
                std::string* error);
