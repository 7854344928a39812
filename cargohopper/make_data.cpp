// Writes cargohopper's data folder: usage make_cargohopper_data <art folder> <data folder>.
#include <cstdio>
#include <string>

#include "make_levels.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s <art folder> <data folder>\n", argv[0]);
    return 2;
  }
  std::string error;
  if (!WriteLevels(argv[2], &error)) {
    fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
