// The level checker: cargohopper_levelcheck <level folder> [--picture <file.png>]
// Reads a level folder as the game would (its data.txt, its three pictures, the shared
// platform tile and small font from the folder above it) and reports everything that would
// make the level unplayable or unfair. Exit status 0 when the level passes, 1 when it does
// not, 2 for a wrong command line. --picture writes the terrain with the platforms drawn in
// and the truck positions reachable from the start marked, for the level's author.
#include <cstdio>
#include <cstring>
#include <string>

#include "level_audit.h"

int main(int argc, char** argv) {
  std::string folder, picture;
  bool understood = true;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--picture") == 0 && i + 1 < argc)
      picture = argv[++i];
    else if (folder.empty() && argv[i][0] != '-')
      folder = argv[i];
    else
      understood = false;
  }
  if (!understood || folder.empty()) {
    fprintf(stderr, "usage: %s <level folder> [--picture <file.png>]\n", argv[0]);
    return 2;
  }
  return CheckLevelFolder(folder, picture);
}
