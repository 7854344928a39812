// Writes the four levels: each description becomes a terrain, a mini-map made from that same
// terrain, a background and a data.txt.
#include "make_levels.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "assets.h"
#include "data_files.h"
#include "image_files.h"
#include "level.h"
#include "level_designs.h"
#include "painting.h"

namespace {

constexpr int TerrainWidth = 620, TerrainHeight = 460;  // mini-map of 31 x 23
constexpr int BackgroundWidth = 480, BackgroundHeight = 360;
constexpr int MapWidth = (TerrainWidth + MapScale - 1) / MapScale;
constexpr int MapHeight = (TerrainHeight + MapScale - 1) / MapScale;
static_assert(TerrainWidth >= MinTerrainWidth && TerrainHeight >= MinTerrainHeight, "terrain");
static_assert(BackgroundWidth >= MinBackgroundWidth && BackgroundHeight >= MinBackgroundHeight,
              "background");
static_assert(MapWidth <= MaxMapWidth && MapHeight <= MaxMapHeight, "mini-map");

constexpr Rgb Key{KeyRed, KeyGreen, KeyBlue};

// ---- Noise: deterministic on every machine, unlike the C library's rand() ----

float Hash(int x, int y, unsigned seed) {
  return (NoiseBits(x, y, seed) & 0xffffff) / float(0xffffff);  // 0..1
}

float Smooth(float t) { return t * t * (3 - 2 * t); }

// Value noise in -1..1 with features about `scale` pixels apart.
float Noise(float x, float y, float scale, unsigned seed) {
  const float fx = x / scale, fy = y / scale;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const float tx = Smooth(fx - ix), ty = Smooth(fy - iy);
  const float top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * tx;
  const float bottom =
      Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * tx;
  return 2 * (top + (bottom - top) * ty) - 1;
}

float Fractal(float x, float y, float scale, unsigned seed) {
  return 0.6f * Noise(x, y, scale, seed) + 0.3f * Noise(x, y, scale / 2, seed + 11) +
         0.1f * Noise(x, y, scale / 4, seed + 23);
}

// ---- Terrain: which pixels are rock ----

// How far inside an ellipse the point lies, in pixels of its smaller radius (negative outside).
float Inside(const Cavern& c, int x, int y) {
  const float dx = float(x - c.x) / c.radiusX, dy = float(y - c.y) / c.radiusY;
  return (1 - std::sqrt(dx * dx + dy * dy)) * std::min(c.radiusX, c.radiusY);
}

float Inside(const Tunnel& t, int x, int y) {
  const float vx = t.x2 - t.x1, vy = t.y2 - t.y1;
  const float length2 = vx * vx + vy * vy;
  float u = length2 > 0 ? ((x - t.x1) * vx + (y - t.y1) * vy) / length2 : 0;
  u = std::min(1.0f, std::max(0.0f, u));
  const float dx = x - (t.x1 + u * vx), dy = y - (t.y1 + u * vy);
  return t.radius - std::sqrt(dx * dx + dy * dy);
}

using Mask = std::vector<uint8_t>;  // 1 = rock, TerrainWidth x TerrainHeight

Mask CarveTerrain(const LevelDesign& d) {
  Mask rock(TerrainWidth * TerrainHeight, 1);
  for (int y = 0; y < TerrainHeight; ++y) {
    for (int x = 0; x < TerrainWidth; ++x) {
      float open = -1e9f;
      for (const Cavern& c : d.caverns) open = std::max(open, Inside(c, x, y));
      for (const Tunnel& t : d.tunnels) open = std::max(open, Inside(t, x, y));
      float boulder = -1e9f;
      for (const Cavern& b : d.boulders) boulder = std::max(boulder, Inside(b, x, y));
      const float wander =
          d.edgeRoughness * (Fractal(x, y, 36, d.seed) + 0.25f * Noise(x, y, 6, d.seed + 1));
      const bool free = open + wander > 0 && boulder + wander / 2 <= 0;
      rock[y * TerrainWidth + x] = free ? 0 : 1;
    }
  }
  // A flat pad for each platform: a rounded dome of air above its top, a rounded mound of
  // rock under it, both cut exactly at the top so the platform sits level.
  for (const PlatformSpot& p : d.platforms) {
    const Cavern air{p.x + p.width / 2, p.y, p.width / 2 + 18, 50};
    const Cavern mound{p.x + p.width / 2, p.y, p.width / 2 + 10, 28};
    for (int y = std::max(0, p.y - 50); y < std::min(TerrainHeight, p.y + 28); ++y)
      for (int x = std::max(0, air.x - air.radiusX);
           x < std::min(TerrainWidth, air.x + air.radiusX); ++x) {
        if (y < p.y && Inside(air, x, y) > 0) rock[y * TerrainWidth + x] = 0;
        if (y >= p.y && Inside(mound, x, y) > 0) rock[y * TerrainWidth + x] = 1;
      }
  }
  // A rock frame round the edges: the truck may not leave the area anyway.
  for (int y = 0; y < TerrainHeight; ++y)
    for (int x = 0; x < TerrainWidth; ++x)
      if (x < 3 || y < 3 || x >= TerrainWidth - 3 || y >= TerrainHeight - 3)
        rock[y * TerrainWidth + x] = 1;
  return rock;
}

// Distance of each rock pixel from free space in 4-steps, capped; 0 for free space.
std::vector<int> DepthInRock(const Mask& rock, int cap) {
  std::vector<int> depth(rock.size(), cap);
  std::deque<int> queue;
  for (size_t i = 0; i < rock.size(); ++i) {
    if (!rock[i]) {
      depth[i] = 0;
      queue.push_back(static_cast<int>(i));
    }
  }
  while (!queue.empty()) {
    const int i = queue.front();
    queue.pop_front();
    const int x = i % TerrainWidth, y = i / TerrainWidth;
    const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& n : next) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= TerrainWidth || n[1] >= TerrainHeight) continue;
      const int j = n[1] * TerrainWidth + n[0];
      if (depth[j] > depth[i] + 1) {
        depth[j] = depth[i] + 1;
        queue.push_back(j);
      }
    }
  }
  return depth;
}

// In single precision, unlike painting.h's Mix: the levels' palettes are made with it, and a
// few of their entries would move a step in double precision.
Rgb MixInFloat(Rgb a, Rgb b, float t) {
  auto channel = [t](int p, int q) { return static_cast<uint8_t>(std::lround(p + (q - p) * t)); };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// True when the colour becomes the key's 16-bit value (5-6-5 bits) on the handheld's screen.
bool LooksLikeKey(Rgb c) { return ToRgb565(c) == ToRgb565(Key); }

constexpr int RockShades = 24, CrustShades = 3;
constexpr uint8_t FirstRock = 1, FirstCrust = FirstRock + RockShades;

IndexedImage PaintTerrain(const LevelDesign& d, const Mask& rock) {
  IndexedImage image(TerrainWidth, TerrainHeight, 0);
  image.palette.push_back(Key);
  for (int i = 0; i < RockShades; ++i)
    image.palette.push_back(
        MixInFloat(d.theme.rockDeep, d.theme.rockLit, float(i) / (RockShades - 1)));
  for (int i = 0; i < CrustShades; ++i)
    image.palette.push_back(MixInFloat(d.theme.crust, d.theme.rockLit, 0.25f * i));
  const std::vector<int> depth = DepthInRock(rock, 40);
  for (int y = 0; y < TerrainHeight; ++y) {
    for (int x = 0; x < TerrainWidth; ++x) {
      const int i = y * TerrainWidth + x;
      if (!rock[i]) continue;
      // Upper surfaces carry a crust; below it the rock darkens with depth, in wavy strata.
      const bool surface = y > 0 && depth[i] <= 3 && !rock[i - TerrainWidth * std::min(y, 3)];
      if (surface) {
        image.at(x, y) = FirstCrust + static_cast<uint8_t>(Hash(x, y, d.seed) * CrustShades);
        continue;
      }
      const float strata = std::sin((y + 18 * Noise(x, y, 90, d.seed + 5)) * 0.11f);
      const float blotches = Fractal(x, y, 40, d.seed + 3);
      const float grain = Noise(x, y, 5, d.seed + 7) + 0.5f * (Hash(x, y, d.seed + 8) - 0.5f);
      const bool crack = std::fabs(Noise(x, y, 26, d.seed + 9)) < 0.04f;
      const float rim = depth[i] <= 2 ? 0.22f : 0;
      float light = 0.56f - 0.01f * depth[i] + 0.06f * strata + 0.16f * blotches + 0.08f * grain +
                    rim - (crack ? 0.22f : 0);
      light = std::min(1.0f, std::max(0.0f, light));
      image.at(x, y) = FirstRock + static_cast<uint8_t>(std::lround(light * (RockShades - 1)));
    }
  }
  return image;
}

// ---- Mini-map: the same rock, one pixel per MapScale x MapScale block ----

IndexedImage PaintMap(const LevelDesign& d, const Mask& rock) {
  IndexedImage map(MapWidth, MapHeight, 0);
  map.palette = {
      Key, MixInFloat(d.theme.rockLit, {255, 255, 255}, 0.3f), {255, 230, 40}, {220, 90, 255}};
  for (int my = 0; my < MapHeight; ++my) {
    for (int mx = 0; mx < MapWidth; ++mx) {
      int solid = 0, all = 0;
      for (int y = my * MapScale; y < std::min(TerrainHeight, (my + 1) * MapScale); ++y)
        for (int x = mx * MapScale; x < std::min(TerrainWidth, (mx + 1) * MapScale); ++x, ++all)
          solid += rock[y * TerrainWidth + x];
      if (2 * solid >= all) map.at(mx, my) = 1;
    }
  }
  for (const PlatformSpot& p : d.platforms)
    for (int x = p.x; x < p.x + p.width; x += MapScale / 2)
      map.at(std::min(MapWidth - 1, x / MapScale), (p.y - 1) / MapScale) = 2;
  map.at(2, 2) = 3;  // the stargate, drawn at terrain (30, 30)
  return map;
}

// ---- Background: a dim sky with stars and far hills, scrolled at half the terrain's rate ----

IndexedImage PaintBackground(const LevelDesign& d) {
  constexpr int SkyShades = 16;
  constexpr uint8_t FirstStar = SkyShades, FarHills = SkyShades + 3, NearHills = SkyShades + 4;
  IndexedImage image(BackgroundWidth, BackgroundHeight, 0);
  for (int i = 0; i < SkyShades; ++i)
    image.palette.push_back(
        MixInFloat(d.theme.skyTop, d.theme.skyBottom, float(i) / (SkyShades - 1)));
  for (int i = 0; i < 3; ++i)
    image.palette.push_back(MixInFloat(d.theme.skyBottom, {230, 230, 255}, 0.4f + 0.3f * i));
  image.palette.push_back(MixInFloat(d.theme.hills, d.theme.skyBottom, 0.45f));  // hazy far hills
  image.palette.push_back(d.theme.hills);
  const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  for (int y = 0; y < BackgroundHeight; ++y) {
    for (int x = 0; x < BackgroundWidth; ++x) {
      const float shade = float(y) / BackgroundHeight * (SkyShades - 1);
      const int base = static_cast<int>(shade);
      const bool up = (shade - base) * 16 > bayer[y & 3][x & 3];
      image.at(x, y) = static_cast<uint8_t>(std::min(SkyShades - 1, base + (up ? 1 : 0)));
      const float star = Hash(x, y, d.seed + 31);
      if (star > 0.9965f) image.at(x, y) = FirstStar + static_cast<uint8_t>((star - 0.9965f) * 857);
    }
  }
  for (int x = 0; x < BackgroundWidth; ++x) {
    const int far = static_cast<int>(200 + 50 * Fractal(x, 0, 120, d.seed + 41));
    const int near = static_cast<int>(280 + 40 * Fractal(x, 0, 70, d.seed + 43));
    for (int y = far; y < BackgroundHeight; ++y) image.at(x, y) = FarHills;
    for (int y = near; y < BackgroundHeight; ++y) image.at(x, y) = NearHills;
  }
  return image;
}

// ---- data.txt ----

std::string DataText(const LevelDesign& d) {
  std::string text;
  auto line = [&text](int value, const std::string& note) {
    char buffer[80];
    snprintf(buffer, sizeof buffer, "%i %s\n", value, note.c_str());
    text += buffer;
  };
  line(d.startX, "start x (screen)");
  line(d.startY, "start y (screen)");
  line(static_cast<int>(d.platforms.size()), "platforms");
  for (size_t k = 0; k < d.platforms.size(); ++k) {
    const std::string name = "platform " + std::to_string(k + 1);
    line(d.platforms[k].x, name + " left (terrain)");
    line(d.platforms[k].y, name + " top (terrain)");
    line(d.platforms[k].width, name + " width");
  }
  line(static_cast<int>(d.route.size()), "deliveries, then the stargate");
  for (const Delivery& r : d.route) {
    line(r.from, "pick up at");
    line(r.to, "deliver to");
  }
  return text;
}

bool WritePaletteChecked(const IndexedImage& image, const std::string& path, std::string* error) {
  for (size_t i = 1; i < image.palette.size(); ++i) {
    if (LooksLikeKey(image.palette[i])) {
      *error = path + ": palette entry " + std::to_string(i) + " would show as free space";
      return false;
    }
  }
  return WritePalettePng(image, path, error);
}

bool WriteLevel(const LevelDesign& d, int n, const std::string& dataDir, std::string* error) {
  // The folder's first part is the data folder itself, which here is dataDir.
  const std::string folder = AssetFile::LevelFolder(n);
  const std::string dir = dataDir + folder.substr(folder.find('/'));
  if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
    *error = dir + ": cannot make the folder: " + strerror(errno);
    return false;
  }
  const Mask rock = CarveTerrain(d);
  const std::string text = DataText(d);
  return WritePaletteChecked(PaintTerrain(d, rock), dir + AssetFile::LevelTerrain, error) &&
         WritePaletteChecked(PaintMap(d, rock), dir + AssetFile::LevelMap, error) &&
         WritePaletteChecked(PaintBackground(d), dir + AssetFile::LevelBackground, error) &&
         WriteBytes(dir + AssetFile::LevelData, std::vector<uint8_t>(text.begin(), text.end()),
                    error);
}

}  // namespace

bool WriteLevels(const std::string& dataDir, std::string* error) {
  const std::vector<LevelDesign> designs = AllLevelDesigns();
  for (int n = 1; n <= LastLevel; ++n)
    if (!WriteLevel(designs[n - 1], n, dataDir, error)) return false;
  return true;
}
