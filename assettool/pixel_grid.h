// Small pictures kept in the repository as readable text grids with a palette.
//
//   # a comment
//   colour . 0 000000     <- grid character, palette index, RGB in hex
//   colour # 2 c0c0c0
//   grid
//   ..##..
//   .####.
//
// Every grid row must have the same length; each character must have a colour line.
// Palette entries that no character names are black.
#pragma once

#include <string>

#include "image_files.h"

bool ParsePixelGrid(const std::string& text, IndexedImage* image, std::string* error);
bool LoadPixelGrid(const std::string& path, IndexedImage* image, std::string* error);
