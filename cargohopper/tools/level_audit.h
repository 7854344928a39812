// Checks one level folder for what would make the level unplayable or unfair.
#pragma once

#include <string>

// Prints a report on standard output: what was read, each problem, then "PASS" or
// "FAIL: n problems". Returns 0 when the level passes, 1 otherwise. A non-empty picturePath
// receives the terrain with the platforms drawn in and the reachable truck positions marked.
int CheckLevelFolder(const std::string& folder, const std::string& picturePath);
