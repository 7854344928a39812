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

// Level 1: one wide hall and two side caves; two deliveries over open ground.
inline LevelDesign LevelOne() {
  LevelDesign d;
  d.startX = 150;
  d.startY = 80;
  d.caverns = {{70, 70, 58, 52}, {300, 250, 230, 150}, {510, 110, 80, 58}};
  d.tunnels = {{70, 80, 190, 160, 48}, {470, 130, 400, 200, 50}};
  d.boulders = {{300, 430, 70, 40}};
  d.platforms = {{110, 330, 72}, {450, 360, 72}, {480, 140, 72}};
  d.route = {{1, 2}, {3, 1}};
  d.edgeRoughness = 8;
  d.seed = 1;
  d.theme = {{92, 60, 34}, {214, 168, 104}, {130, 170, 70},
             {10, 14, 40}, {60, 50, 90},    {30, 26, 54}};
  return d;
}

// Level 2: two halls joined high and low, five platforms and three deliveries.
inline LevelDesign LevelTwo() {
  LevelDesign d;
  d.startX = 60;
  d.startY = 120;
  d.caverns = {{66, 66, 52, 48},
               {150, 300, 120, 130},
               {460, 300, 130, 120},
               {480, 80, 100, 50},
               {300, 400, 60, 40}};
  d.tunnels = {{66, 70, 130, 200, 40},   {240, 240, 380, 250, 38}, {400, 110, 330, 110, 36},
               {330, 110, 250, 210, 36}, {230, 380, 380, 380, 38}, {480, 110, 470, 200, 40}};
  d.boulders = {{150, 300, 40, 30}, {470, 300, 30, 45}};
  d.platforms = {{60, 400, 72}, {200, 250, 48}, {420, 410, 72}, {520, 110, 48}, {280, 430, 48}};
  d.route = {{1, 4}, {5, 2}, {3, 1}};
  d.edgeRoughness = 9;
  d.seed = 2;
  d.theme = {{80, 36, 28}, {200, 110, 80}, {190, 150, 80}, {24, 8, 20}, {90, 40, 50}, {44, 18, 32}};
  return d;
}

// Level 3: a maze of small caves with pillars, six platforms and four deliveries.
inline LevelDesign LevelThree() {
  LevelDesign d;
  d.startX = 260;
  d.startY = 40;
  d.caverns = {{64, 64, 48, 46},   {300, 90, 90, 60},  {540, 90, 60, 60},   {100, 260, 80, 70},
               {320, 270, 90, 70}, {540, 300, 60, 90}, {160, 400, 110, 40}, {420, 410, 90, 36}};
  d.tunnels = {{64, 70, 220, 90, 32},    {380, 90, 500, 90, 32},   {540, 140, 540, 230, 32},
               {300, 140, 320, 210, 32}, {160, 260, 250, 270, 32}, {100, 320, 140, 380, 32},
               {260, 400, 340, 410, 32}, {500, 400, 540, 380, 32}};
  d.boulders = {{320, 270, 26, 30}, {540, 300, 20, 40}};
  d.platforms = {{250, 128, 48}, {60, 308, 48},  {360, 320, 48},
                 {520, 370, 48}, {100, 420, 48}, {420, 425, 48}};
  d.route = {{2, 4}, {1, 5}, {6, 3}, {3, 2}};
  d.edgeRoughness = 10;
  d.seed = 3;
  d.theme = {{40, 46, 60}, {150, 160, 180}, {120, 170, 190},
             {4, 10, 14},  {20, 50, 60},    {10, 24, 30}};
  return d;
}

// Level 4: narrow winding passages, eight small platforms and six deliveries.
inline LevelDesign LevelFour() {
  LevelDesign d;
  d.startX = 40;
  d.startY = 170;
  d.caverns = {{60, 62, 44, 42},   {90, 360, 60, 60},  {280, 90, 60, 40},  {520, 70, 70, 40},
               {300, 300, 70, 60}, {540, 250, 50, 60}, {460, 410, 90, 30}, {180, 420, 60, 28}};
  d.tunnels = {{60, 70, 90, 330, 28},    {90, 200, 230, 200, 28},  {230, 200, 280, 110, 28},
               {340, 90, 460, 70, 28},   {520, 90, 540, 200, 28},  {540, 300, 480, 400, 28},
               {380, 420, 240, 420, 28}, {300, 240, 290, 150, 28}, {130, 420, 120, 380, 28}};
  d.boulders = {{300, 300, 24, 24}};
  d.platforms = {{50, 398, 48},  {250, 110, 48}, {500, 90, 48},  {270, 340, 48},
                 {520, 290, 48}, {420, 424, 48}, {160, 432, 48}, {360, 222, 48}};
  d.route = {{1, 3}, {4, 7}, {2, 5}, {6, 8}, {8, 1}, {5, 2}};
  d.edgeRoughness = 8;
  d.seed = 4;
  d.theme = {{50, 20, 40}, {170, 80, 120}, {240, 120, 40}, {6, 2, 10}, {50, 20, 30}, {26, 8, 18}};
  return d;
}

inline std::vector<LevelDesign> AllLevelDesigns() {
  return {LevelOne(), LevelTwo(), LevelThree(), LevelFour()};
}
