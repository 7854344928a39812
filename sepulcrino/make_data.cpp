// Writes sepulcrino's data folder: usage make_sepulcrino_data <art folder> <data folder>.
#include <cstdio>
#include <string>

#include "image_files.h"
#include "pixel_grid.h"

// Turns one text grid, cursor.grid in the art folder, into cursor.png in the data folder. A wrong
// argument count exits with 2, a failed read or write with 1.
int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s <art folder> <data folder>\n", argv[0]);
    return 2;
  }
  const std::string art = argv[1], data = argv[2];
  std::string error;
  IndexedImage cursor;
  if (!LoadPixelGrid(art + "/cursor.grid", &cursor, &error) ||
      !WritePalettePng(cursor, data + "/cursor.png", &error)) {
    fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
