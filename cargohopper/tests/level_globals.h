// The level globals as one value: tests save them before they read levels and put them back.
#pragma once

#include <cstring>

#include "level.h"

inline bool SameLevelRecord(const LevelRecord& a, const LevelRecord& b) {
  return memcmp(&a, &b, sizeof a) == 0;
}
