// libFuzzer target for the level data reader: any bytes as data.txt. Besides crashes and
// sanitizer faults, it stops on an accepted level that breaks the reader's promises.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "level.h"

namespace {

// What an accepted level guarantees to the flight.
bool Playable() {
  if (platformCount < 0 || platformCount > MaxPlatforms) return false;
  if (routeCount < 0 || routeCount > MaxRouteCount) return false;
  for (int k = routeCount; k < MaxPlatforms; ++k)
    if (routeFrom[k] != 0 || routeTo[k] != 0) return false;
  for (int k = 0; k < routeCount; ++k) {
    if (routeFrom[k] == 0) continue;
    if (routeFrom[k] < 1 || routeFrom[k] > platformCount) return false;
    if (routeTo[k] < 1 || routeTo[k] > platformCount || routeTo[k] == routeFrom[k]) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FILE* const silenced = freopen("/dev/null", "w", stdout);  // the progress lines
  (void)silenced;
  char problem[128];
  if (ReadLevelData(reinterpret_cast<const char*>(data), size, problem, sizeof problem) &&
      !Playable())
    abort();
  return 0;
}
