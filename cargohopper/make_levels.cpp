// Writes the four levels (filled in by the level work).
#include "make_levels.h"

bool WriteLevels(const std::string&, std::string*) { return true; }
