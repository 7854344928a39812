// The flood fill of truck positions over a level's terrain.
#include "truck_reach.h"

#include <deque>

#include "truck_rules.h"

ReachMap MapReach(SDL_Surface* terrain, int startX, int startY) {
  ReachMap map;
  map.width = static_cast<int>(TruckMaxX) + 1;
  map.height = static_cast<int>(TruckMaxY) + 1;
  map.crashFree.assign(map.width * map.height, 0);
  map.reachable.assign(map.width * map.height, 0);

  for (int y = 0; y < map.height; ++y)
    for (int x = 0; x < map.width; ++x)
      map.crashFree[y * map.width + x] =
          TerrainHitAt(terrain, static_cast<float>(x), static_cast<float>(y)) == 0;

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

// The band's truck heights form an open interval whose ends are multiples of half a pixel,
// so it meets a row exactly when it holds the row's quarter or three-quarter point. Rows
// above the area are tried too: a platform near the terrain's top lands no truck.
LandingSpan FindLandingSpan(int left, int top, int width) {
  LandingSpan span;
  for (int x = 0; x <= static_cast<int>(TruckMaxX); ++x) {
    std::vector<int> rows = LandingRows(left, top, width, x);
    if (rows.empty()) continue;
    if (span.firstColumn < 0) {
      span.firstColumn = x;
      span.rows = rows;
    }
    span.lastColumn = x;
  }
  return span;
}

std::vector<int> LandingRows(int left, int top, int width, int x) {
  std::vector<int> rows;
  for (int row = -TruckFootLine; row <= static_cast<int>(TruckMaxY); ++row) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(row);
    if (OnLandingBand(left, top, width, fx, fy + 0.25f) ||
        OnLandingBand(left, top, width, fx, fy + 0.75f))
      rows.push_back(row);
  }
  return rows;
}
