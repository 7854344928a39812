// The keyed sprites: truck, flames, cargo, lives symbol, stargate, platform tile and the
// direction arrows. Transparent pixels hold exactly the KeyColour; every solid colour is
// checked to stay apart from it in the 16-bit screen format, where the game compares them.
#include <algorithm>
#include <cmath>

#include "angles.h"
#include "data_files.h"
#include "key_colour.h"
#include "make_art.h"
#include "pixel_grid.h"

namespace {

const Rgb Key{KeyRed, KeyGreen, KeyBlue};
constexpr uint8_t KeyIndex = 0;

IndexedImage Mirrored(const IndexedImage& image) {
  IndexedImage out = image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) out.at(x, y) = image.at(image.width - 1 - x, y);
  }
  return out;
}

IndexedImage Flipped(const IndexedImage& image) {
  IndexedImage out = image;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) out.at(x, y) = image.at(x, image.height - 1 - y);
  }
  return out;
}

// Writes a keyed sprite after checking that no solid pixel becomes the key on the screen.
bool WriteSprite(const IndexedImage& image, const std::string& path, std::string* error) {
  const uint16_t key565 = ToRgb565(Key);
  for (uint8_t index : image.pixels) {
    const Rgb& c = image.palette.at(index);
    if (!(c == Key) && ToRgb565(c) == key565) {
      *error = path + ": a solid colour falls on the key colour in 16-bit";
      return false;
    }
  }
  return WritePalettePng(image, path, error);
}

bool GridSprite(const std::string& artDir, const char* grid, IndexedImage* image,
                std::string* error) {
  if (!LoadPixelGrid(artDir + "/" + grid, image, error)) return false;
  if (image->palette.empty() || !(image->palette[KeyIndex] == Key)) {
    *error = std::string(grid) + ": palette index 0 must be the key colour";
    return false;
  }
  return true;
}

// Fills pixels from a shape function: each pixel is given the index that `shade` returns
// for its centre, key where the shape is empty; pixels next to the shape get the outline.
template <typename Shade>
IndexedImage ShapeSprite(int width, int height, std::vector<Rgb> palette, uint8_t outline,
                         Shade shade) {
  IndexedImage image(width, height, KeyIndex);
  image.palette = std::move(palette);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.at(x, y) = shade(x + 0.5, y + 0.5);
  }
  IndexedImage out = image;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (image.at(x, y) != KeyIndex) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < width && ny < height && image.at(nx, ny) != KeyIndex &&
              image.at(nx, ny) != outline) {
            out.at(x, y) = outline;
          }
        }
      }
    }
  }
  return out;
}

// A ring of metal with eight lamps around a swirl of blue light. 48x48; its opening is
// centred on (24, 24), around the pass window from 16 to 32.
IndexedImage Stargate() {
  std::vector<Rgb> palette = {Key,
                              Rgb{20, 16, 30},
                              Rgb{90, 96, 120},
                              Rgb{150, 158, 180},
                              Rgb{210, 216, 232},
                              Rgb{255, 80, 60},
                              Rgb{255, 220, 120}};
  const uint8_t firstSwirl = static_cast<uint8_t>(palette.size());
  const Rgb deep{30, 20, 90}, bright{140, 220, 255};
  for (int i = 0; i < 6; ++i) palette.push_back(Mix(deep, bright, i / 5.0));
  return ShapeSprite(48, 48, palette, 1, [&](double x, double y) -> uint8_t {
    const double dx = x - 24, dy = y - 24, r = std::hypot(dx, dy), a = std::atan2(dy, dx);
    if (r > 22.5) return KeyIndex;
    if (r > 16) {
      // Eight lamps, lit in two colours, on a bevelled ring.
      const double lampAngle = std::round(a / (Pi / 4)) * (Pi / 4);
      if (std::hypot(x - 24 - 19.2 * std::cos(lampAngle), y - 24 - 19.2 * std::sin(lampAngle)) <
          2.0) {
        return static_cast<int>(std::round(a / (Pi / 4))) % 2 ? 5 : 6;
      }
      const double light = -(dx + dy) / r;  // lit from the top left
      return r > 21.5 || r < 17 ? 1 : (light > 0.4 ? 4 : (light > -0.4 ? 3 : 2));
    }
    const double swirl = 0.5 + 0.5 * std::sin(a * 3 + r * 0.7);
    const double level = std::clamp(swirl * 0.6 + (1 - r / 16) * 0.6, 0.0, 0.999);
    return firstSwirl + static_cast<int>(level * 6);
  });
}

// One tile of a landing platform: 24x6, a lit deck edge over yellow and black stripes.
IndexedImage PlatformTile() {
  IndexedImage tile(24, 6, 1);
  tile.palette = {Key,
                  Rgb{28, 24, 32},
                  Rgb{230, 232, 240},
                  Rgb{150, 154, 170},
                  Rgb{255, 210, 40},
                  Rgb{90, 90, 104},
                  Rgb{80, 255, 120}};
  for (int x = 0; x < 24; ++x) {
    tile.at(x, 0) = 2;
    tile.at(x, 1) = 3;
    tile.at(x, 2) = ((x + 2) / 3) % 2 ? 4 : 1;
    tile.at(x, 3) = ((x + 1) / 3) % 2 ? 4 : 1;
    tile.at(x, 4) = 5;
    tile.at(x, 5) = 1;
  }
  tile.at(11, 0) = tile.at(12, 0) = 6;  // a green landing light in the middle
  return tile;
}

// Arrow to the upper right, 16x10: a shaft from the lower left to a head at the top right.
IndexedImage ArrowRightUp() {
  std::vector<Rgb> palette = {Key, Rgb{20, 16, 30}, Rgb{255, 240, 110}, Rgb{255, 176, 40}};
  const double tipX = 15.2, tipY = 0.6, tailX = 1.2, tailY = 9.2;
  const double length = std::hypot(tipX - tailX, tipY - tailY);
  const double ux = (tipX - tailX) / length, uy = (tipY - tailY) / length;  // along
  const double nx = -uy, ny = ux;                                           // across
  return ShapeSprite(16, 10, palette, 1, [=](double x, double y) -> uint8_t {
    const double along = (x - tailX) * ux + (y - tailY) * uy;  // 0 at the tail
    const double across = (x - tailX) * nx + (y - tailY) * ny;
    const double headStart = length - 7;
    if (along > headStart && along < length) {
      const double halfWidth = 4.2 * (length - along) / 7;
      if (std::abs(across) < halfWidth) return across > 0 ? 2 : 3;
    }
    if (along > 0.5 && along <= headStart && std::abs(across) < 1.3) return across > 0 ? 2 : 3;
    return KeyIndex;
  });
}

}  // namespace

bool MakeSprites(const std::string& artDir, SpriteSet* s, std::string* error) {
  if (!GridSprite(artDir, "truck.grid", &s->truck, error) ||
      !GridSprite(artDir, "truckland.grid", &s->truckGear, error) ||
      !GridSprite(artDir, "fireup.grid", &s->flameUp, error) ||
      !GridSprite(artDir, "firedown.grid", &s->flameDown, error) ||
      !GridSprite(artDir, "fireright.grid", &s->flameRight, error) ||
      !GridSprite(artDir, "load.grid", &s->cargo, error) ||
      !GridSprite(artDir, "trucksymbl.grid", &s->lifeSymbol, error)) {
    return false;
  }
  s->stargate = Stargate();
  s->platformTile = PlatformTile();
  s->arrowRightUp = ArrowRightUp();
  return true;
}

bool WriteSprites(const SpriteSet& s, const std::string& dataDir, std::string* error) {
  auto path = [&dataDir](const char* asset) { return DataPath(dataDir, asset); };
  const IndexedImage& arrow = s.arrowRightUp;
  return WriteSprite(s.truck, path(AssetFile::TruckRight), error) &&
         WriteSprite(s.truckGear, path(AssetFile::TruckRightGear), error) &&
         WriteSprite(Mirrored(s.truck), path(AssetFile::TruckLeft), error) &&
         WriteSprite(Mirrored(s.truckGear), path(AssetFile::TruckLeftGear), error) &&
         WriteSprite(s.flameUp, path(AssetFile::FlameUp), error) &&
         WriteSprite(s.flameDown, path(AssetFile::FlameDown), error) &&
         WriteSprite(s.flameRight, path(AssetFile::FlameRight), error) &&
         WriteSprite(Mirrored(s.flameRight), path(AssetFile::FlameLeft), error) &&
         WriteSprite(s.cargo, path(AssetFile::Cargo), error) &&
         WriteSprite(s.lifeSymbol, path(AssetFile::LifeSymbol), error) &&
         WriteSprite(s.stargate, path(AssetFile::Stargate), error) &&
         WriteSprite(s.platformTile, path(AssetFile::PlatformTile), error) &&
         WriteSprite(arrow, path(AssetFile::ArrowRightUp), error) &&
         WriteSprite(Mirrored(arrow), path(AssetFile::ArrowLeftUp), error) &&
         WriteSprite(Flipped(arrow), path(AssetFile::ArrowRightDown), error) &&
         WriteSprite(Flipped(Mirrored(arrow)), path(AssetFile::ArrowLeftDown), error);
}
