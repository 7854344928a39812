// The four levels as descriptions: caverns and tunnels carved out of rock, rock put back,
// platforms and the cargo route. The terrain, the mini-map and data.txt are all made from these.
#pragma once

#include <vector>

#include "image_files.h"

struct Cavern {  // an ellipse of free space, terrain pixels
  int x, y, radiusX, radiusY;
};
struct Tunnel {  // a straight passage with round ends, terrain pixels
  int x1, y1, x2, y2, radius;
};
struct PlatformSpot {  // left edge, top surface and width, terrain pixels
  int x, y, width;
};
struct Delivery {  // platform numbers from 1; pick-up 0 sends the truck to the stargate
  int from, to;
};

// Colours of one level: rock from deep to lit, the crust on its upper surfaces, the sky.
struct LevelTheme {
  Rgb rockDeep, rockLit, crust, skyTop, skyBottom, hills;
};

struct LevelDesign {
  int startX, startY;  // screen coordinates: the truck's corner lies on terrain (2x, 2y)
  std::vector<Cavern> caverns;
  std::vector<Tunnel> tunnels;
  std::vector<Cavern> boulders;  // rock put back into the free space
  std::vector<PlatformSpot> platforms;
  std::vector<Delivery> route;
  int edgeRoughness;  // terrain pixels the cave walls wander
  unsigned seed;
  LevelTheme theme;
};

// Level 1: one wide hall and a cave above it; two deliveries over open ground.
inline LevelDesign LevelOne() {
  LevelDesign d;
  d.startX = 150;
  d.startY = 90;
  d.caverns = {{70, 70, 56, 50}, {330, 270, 250, 150}, {500, 100, 90, 55}};
  d.tunnels = {{80, 90, 190, 190, 46}, {480, 130, 420, 190, 50}};
  d.boulders = {{330, 450, 70, 50}};
  d.platforms = {{130, 370, 72}, {470, 390, 72}, {470, 140, 72}};
  d.route = {{1, 2}, {3, 1}};
  d.edgeRoughness = 8;
  d.seed = 1;
  d.theme = {{92, 60, 34}, {214, 168, 104}, {130, 170, 70},
             {10, 14, 40}, {60, 50, 90},    {30, 26, 54}};
  return d;
}

// Level 2: two halls joined high and low, a cave on top; five platforms, three deliveries.
inline LevelDesign LevelTwo() {
  LevelDesign d;
  d.startX = 70;
  d.startY = 110;
  d.caverns = {{66, 66, 52, 48}, {150, 310, 100, 105}, {470, 300, 105, 100}, {480, 80, 100, 44}};
  d.tunnels = {{70, 80, 120, 200, 40},
               {240, 360, 360, 360, 38},
               {250, 230, 330, 140, 36},
               {330, 140, 420, 100, 36},
               {500, 120, 480, 190, 40}};
  d.boulders = {{470, 260, 30, 44}, {310, 250, 40, 60}};
  d.platforms = {{90, 385, 72}, {200, 250, 48}, {430, 380, 72}, {520, 110, 48}, {350, 232, 48}};
  d.route = {{1, 4}, {5, 2}, {3, 1}};
  d.edgeRoughness = 9;
  d.seed = 2;
  d.theme = {{80, 36, 28}, {200, 110, 80}, {190, 150, 80}, {24, 8, 20}, {90, 40, 50}, {44, 18, 32}};
  return d;
}

// Level 3: a maze of small caves joined by tunnels, with pillars; six platforms, four
// deliveries.
inline LevelDesign LevelThree() {
  LevelDesign d;
  d.startX = 130;
  d.startY = 40;
  d.caverns = {{64, 64, 48, 46},   {300, 90, 90, 55},  {540, 100, 55, 60},  {110, 270, 80, 65},
               {330, 280, 90, 65}, {540, 310, 55, 85}, {170, 405, 115, 40}, {430, 410, 100, 36}};
  d.tunnels = {{64, 70, 220, 90, 32},    {380, 90, 500, 95, 32},   {540, 150, 540, 240, 32},
               {300, 140, 320, 220, 32}, {180, 270, 250, 280, 32}, {160, 320, 170, 390, 32},
               {280, 405, 340, 410, 32}, {480, 410, 550, 395, 32}};
  d.boulders = {{330, 280, 26, 30}, {540, 300, 20, 40}};
  d.platforms = {{250, 128, 48}, {70, 320, 48},  {360, 330, 48},
                 {495, 330, 48}, {110, 430, 48}, {420, 430, 48}};
  d.route = {{2, 4}, {1, 5}, {6, 3}, {3, 2}};
  d.edgeRoughness = 10;
  d.seed = 3;
  d.theme = {{40, 46, 60}, {150, 160, 180}, {120, 170, 190},
             {4, 10, 14},  {20, 50, 60},    {10, 24, 30}};
  return d;
}

// Level 4: narrow winding passages round the whole terrain; eight small platforms (three of
// them a single tile) and six deliveries back and forth.
inline LevelDesign LevelFour() {
  LevelDesign d;
  d.startX = 30;
  d.startY = 150;
  d.caverns = {{60, 62, 44, 42},    {90, 380, 65, 55},  {300, 90, 65, 42},
               {530, 70, 70, 40},   {310, 300, 70, 55}, {540, 270, 55, 60},
               {450, 415, 100, 30}, {190, 420, 60, 28}, {380, 225, 50, 35}};
  d.tunnels = {{60, 70, 70, 330, 28},    {65, 200, 230, 200, 28},  {230, 200, 250, 100, 28},
               {360, 85, 460, 70, 28},   {470, 100, 540, 235, 28}, {490, 300, 460, 400, 28},
               {350, 420, 250, 420, 28}, {140, 420, 120, 390, 28}, {230, 200, 300, 250, 28},
               {500, 240, 420, 215, 28}};
  d.platforms = {{60, 410, 48},  {300, 118, 24}, {530, 95, 48},  {285, 340, 48},
                 {550, 300, 24}, {430, 430, 48}, {170, 432, 48}, {372, 245, 24}};
  d.route = {{1, 3}, {4, 7}, {2, 5}, {6, 8}, {8, 1}, {5, 2}};
  d.edgeRoughness = 8;
  d.seed = 4;
  d.theme = {{50, 20, 40}, {170, 80, 120}, {240, 120, 40}, {6, 2, 10}, {50, 20, 30}, {26, 8, 18}};
  return d;
}

inline std::vector<LevelDesign> AllLevelDesigns() {
  return {LevelOne(), LevelTwo(), LevelThree(), LevelFour()};
}
