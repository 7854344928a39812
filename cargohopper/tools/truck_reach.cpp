// The flood fill of truck positions over a level's terrain.
#include "truck_reach.h"

#include <algorithm>
#include <deque>

#include "flight.h"
#include "game_state.h"
#include "level.h"

namespace {

// Floor division: rows above the terrain's top stay consistent.
int FloorHalf(int v) { return v >= 0 ? v / 2 : -((1 - v) / 2); }

}  // namespace

ReachMap MapReach(SDL_Surface* terrain, int startX, int startY) {
  ReachMap map;
  map.width = static_cast<int>(TruckMaxX) + 1;
  map.height = static_cast<int>(TruckMaxY) + 1;
  map.crashFree.assign(map.width * map.height, 0);
  map.reachable.assign(map.width * map.height, 0);

  // The flight's own crash test, on a stand-in truck and the given terrain.
  MovingObject* const savedTruck = truck;
  SDL_Surface* const savedTerrain = terrainImage;
  MovingObject probe{};
  truck = &probe;
  terrainImage = terrain;
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      probe.x = static_cast<float>(x);
      probe.y = static_cast<float>(y);
      map.crashFree[y * map.width + x] = TerrainHit() == 0;
    }
  }
  truck = savedTruck;
  terrainImage = savedTerrain;

  if (!map.Free(startX, startY)) return map;
  std::deque<int> queue{startY * map.width + startX};
  map.reachable[queue.front()] = 1;
  while (!queue.empty()) {
    const int at = queue.front();
    queue.pop_front();
    const int x = at % map.width, y = at / map.width;
    const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& n : next) {
      if (!map.Free(n[0], n[1]) || map.Reached(n[0], n[1])) continue;
      map.reachable[n[1] * map.width + n[0]] = 1;
      queue.push_back(n[1] * map.width + n[0]);
    }
  }
  return map;
}

// The foot line 2y + 24 lies strictly between top and top + 3 for y in ((top - 24) / 2,
// (top - 21) / 2): that interval starts in row floor((top - 24) / 2) and reaches the next.
int FirstLandingRow(int top) { return FloorHalf(top - TruckFootLine); }

// 2x strictly between left and left + width.
int FirstLandingColumn(int left) { return FloorHalf(left) + 1; }
int LastLandingColumn(int left, int width) { return FloorHalf(left + width - 1); }

bool InStargateWindow(int x, int y) {
  const float midX = x + 0.5f, midY = y + 0.5f;
  // The gate's corner on the screen, clipped to the screen's edge as the flight clips it.
  const int gateX = std::max(0, StargateX - x), gateY = std::max(0, StargateY - y);
  return gateX + StargateWindowFrom < midX && midX < gateX + StargateWindowTo &&
         gateY + StargateWindowFrom < midY && midY < gateY + StargateWindowTo;
}
