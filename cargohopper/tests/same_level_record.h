// Whether two saved sets of level globals are the same, byte for byte.
#pragma once

#include <cstring>

#include "level.h"

inline bool SameLevelRecord(const LevelRecord& a, const LevelRecord& b) {
  return memcmp(&a, &b, sizeof a) == 0;
}
