// The full-screen pictures, 320x240 each, in one look: a cargo truck among the rocks of
// deep space. Where the game draws text over a picture, the picture keeps a calm, dark
// area under it.
#include <algorithm>
#include <cmath>

#include "asset_files.h"
#include "key_colour.h"
#include "make_art.h"

namespace {

constexpr int Width = 320, Height = 240;
constexpr double Pi = 3.14159265358979323846;

const Rgb SpaceTop{4, 4, 16}, SpaceLow{34, 16, 54}, Rock{96, 70, 78}, RockDark{46, 32, 44},
    RockLight{150, 116, 112}, Panel{10, 10, 24}, PanelEdge{90, 100, 140}, White{255, 255, 255};

const LetteringColours Gold{Rgb{255, 236, 120}, Rgb{232, 100, 28}, Rgb{255, 252, 220},
                            Rgb{28, 14, 8}, Rgb{0, 0, 0}};
const LetteringColours Ice{Rgb{220, 240, 255}, Rgb{120, 160, 230}, White, Rgb{10, 12, 40},
                           Rgb{0, 0, 0}};

RgbImage Space(int salt) {
  RgbImage image(Width, Height);
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const double haze = 0.15 * Noise(x / 16, y / 16, salt + 1);
      image.at(x, y) = Mix(SpaceTop, SpaceLow, y / static_cast<double>(Height) + haze);
      const double star = Noise(x, y, salt);
      if (star > 0.9975)
        image.at(x, y) = White;
      else if (star > 0.993)
        image.at(x, y) = Mix(image.at(x, y), Rgb{180, 190, 255}, 0.6);
    }
  }
  return image;
}

void Planet(RgbImage* image, int cx, int cy, int radius, Rgb colour, int salt) {
  for (int y = cy - radius; y <= cy + radius; ++y) {
    for (int x = cx - radius; x <= cx + radius; ++x) {
      if (x < 0 || y < 0 || x >= image->width || y >= image->height) continue;
      const double dx = (x - cx) / static_cast<double>(radius);
      const double dy = (y - cy) / static_cast<double>(radius);
      const double d2 = dx * dx + dy * dy;
      if (d2 > 1) continue;
      const double light =
          std::clamp(0.25 + 0.9 * (-dx * 0.6 - dy * 0.5 + std::sqrt(1 - d2) * 0.6), 0.1, 1.2);
      const double bands = 0.85 + 0.15 * std::sin(dy * 9 + 2 * Noise(x / 6, y / 3, salt));
      image->at(x, y) = Shade(colour, light * bands);
    }
  }
}

// Rock from the edge `top` (true: hanging from the top) to the line given by `edge(x)`.
template <typename Edge>
void RockBand(RgbImage* image, bool fromTop, Edge edge, int salt) {
  for (int x = 0; x < image->width; ++x) {
    const int line = static_cast<int>(edge(x));
    for (int y = 0; y < image->height; ++y) {
      const int depth = fromTop ? line - y : y - line;
      if (depth < 0) continue;
      const double grain = Noise(x / 3, y / 3, salt) * 0.5 + Noise(x, y, salt + 1) * 0.3;
      Rgb c = Mix(RockDark, Rock, grain + 0.2);
      if (depth < 2)
        c = fromTop ? RockDark : RockLight;
      else if (depth < 6)
        c = Mix(c, fromTop ? RockDark : RockLight, 0.4);
      image->at(x, y) = c;
    }
  }
}

double Ridge(int x, double base, double amplitude, int salt) {
  return base + amplitude * (0.55 * std::sin(x / 23.0 + salt) + 0.3 * std::sin(x / 9.0 + 2 * salt) +
                             0.25 * (Noise(x / 7, 0, salt) - 0.5));
}

// A sprite blown up by `scale`, its key-coloured pixels left out.
void PaintSprite(RgbImage* image, const IndexedImage& sprite, int x, int y, int scale) {
  const Rgb key{KeyRed, KeyGreen, KeyBlue};
  for (int sy = 0; sy < sprite.height * scale; ++sy) {
    for (int sx = 0; sx < sprite.width * scale; ++sx) {
      const Rgb& c = sprite.palette[sprite.at(sx / scale, sy / scale)];
      const int px = x + sx, py = y + sy;
      if (c == key || px < 0 || py < 0 || px >= image->width || py >= image->height) continue;
      image->at(px, py) = c;
    }
  }
}

// A dark panel with a thin light edge, for text drawn by the game.
void TextPanel(RgbImage* image, int x, int y, int w, int h) {
  for (int py = y; py < y + h; ++py) {
    for (int px = x; px < x + w; ++px) {
      const bool edge = px == x || py == y || px == x + w - 1 || py == y + h - 1;
      image->at(px, py) = edge ? PanelEdge : Mix(image->at(px, py), Panel, 0.85);
    }
  }
}

void Platform(RgbImage* image, const IndexedImage& tile, int x, int y, int tiles) {
  for (int i = 0; i < tiles; ++i) PaintSprite(image, tile, x + 24 * i, y, 1);
}

// Splash one: the title over space, a ringed planet and the truck climbing out of a canyon.
RgbImage SplashOne(const GlyphSet& glyphs, const SpriteSet& s) {
  RgbImage image = Space(1);
  Planet(&image, 250, 70, 38, Rgb{120, 140, 200}, 3);
  RockBand(
      &image, false, [](int x) { return Ridge(x, 200, 14, 1); }, 4);
  PaintSprite(&image, s.truck, 112, 118, 3);
  PaintSprite(&image, s.flameDown, 112 + 30, 118 + 60, 3);
  PaintLetteringCentred(&image, MakeLettering(glyphs, "CARGOHOPPER", 3, 2, 2), 18, Gold);
  PaintLetteringCentred(&image, MakeLettering(glyphs, "a cargo truck in deep space", 1, 1, 1), 62,
                        Ice);
  return image;
}

// Splash two: inside a cave, the truck carrying a crate between two numbered platforms.
RgbImage SplashTwo(const GlyphSet& glyphs, const SpriteSet& s) {
  RgbImage image = Space(2);
  RockBand(
      &image, true, [](int x) { return Ridge(x, 34, 16, 2); }, 5);
  RockBand(
      &image, false, [](int x) { return Ridge(x, 196, 12, 3); }, 6);
  for (int y = 0; y < Height; ++y) {  // cave walls at both sides
    for (int x = 0; x < Width; ++x) {
      const double wall = std::min(x, Width - 1 - x) - 18 - 10 * Noise(0, y / 9, 7);
      if (wall < 0) image.at(x, y) = Mix(RockDark, Rock, Noise(x / 3, y / 3, 8) * 0.6);
    }
  }
  Platform(&image, s.platformTile, 40, 150, 3);
  Platform(&image, s.platformTile, 220, 110, 3);
  PaintSprite(&image, s.cargo, 70, 138, 1);
  PaintSprite(&image, s.truckGear, 148, 92, 2);
  PaintSprite(&image, s.cargo, 126, 88, 2);
  PaintLetteringCentred(&image, MakeLettering(glyphs, "Pick up. Deliver. Get paid.", 2, 1, 1), 212,
                        Ice);
  return image;
}

// Menu: the title above a calm, dark middle where the menu's lines stand.
RgbImage MenuBackground(const GlyphSet& glyphs, const SpriteSet& s) {
  RgbImage image = Space(3);
  Planet(&image, 34, 226, 60, Rgb{150, 90, 140}, 4);
  RockBand(
      &image, false, [](int x) { return Ridge(x, 222, 8, 5) + (x < 90 ? 40 : 0); }, 9);
  PaintSprite(&image, s.truck, 270, 196, 1);
  PaintLetteringCentred(&image, MakeLettering(glyphs, "CARGOHOPPER", 3, 2, 2), 14, Gold);
  return image;
}

// Winner: the truck leaving through a big stargate.
RgbImage Winner(const GlyphSet& glyphs, const SpriteSet& s) {
  RgbImage image = Space(4);
  PaintSprite(&image, s.stargate, 112, 76, 2);
  PaintSprite(&image, s.truck, 176, 110, 2);
  PaintSprite(&image, s.flameRight, 176 - 8 + 14 * 2 - 30, 110 + 18, 2);
  PaintLetteringCentred(&image, MakeLettering(glyphs, "WELL DONE!", 4, 2, 2), 16, Gold);
  PaintLetteringCentred(&image, MakeLettering(glyphs, "Every crate delivered", 2, 1, 1), 196, Ice);
  return image;
}

// Closing picture: a plain dark panel where the credits canvas lies, (115, 60) 200x140.
RgbImage Outro(const GlyphSet& glyphs, const SpriteSet& s) {
  RgbImage image = Space(5);
  RockBand(
      &image, false, [](int x) { return Ridge(x, 214, 6, 6); }, 10);
  TextPanel(&image, 111, 56, 208, 148);
  Platform(&image, s.platformTile, 14, 176, 3);
  PaintSprite(&image, s.truckGear, 28, 128, 2);
  PaintLettering(&image, MakeLettering(glyphs, "CARGOHOPPER", 2, 1, 2), 8, 16, Gold);
  return image;
}

// Name entry: a burst of fire over the top, a dark panel for "GAME OVER" and the entry.
RgbImage NameEntryBackground() {
  RgbImage image = Space(6);
  const int cx = 160, cy = 52;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const double a = std::atan2(y - cy, x - cx), d = std::hypot(x - cx, y - cy);
      const double reach = 70 + 30 * std::sin(a * 7) + 20 * Noise(static_cast<int>(a * 40), 0, 3);
      if (d > reach) continue;
      const double heat = 1 - d / reach;
      const Rgb fire = heat > 0.6 ? Mix(Rgb{255, 200, 60}, Rgb{255, 255, 220}, (heat - 0.6) * 2.5)
                                  : Mix(Rgb{120, 20, 10}, Rgb{255, 200, 60}, heat / 0.6);
      image.at(x, y) = Mix(image.at(x, y), fire, std::min(1.0, heat * 2 + 0.2));
    }
  }
  RockBand(
      &image, false, [](int x) { return Ridge(x, 222, 6, 7); }, 11);
  TextPanel(&image, 50, 102, 220, 104);
  return image;
}

// Score table: fuel tanks of a cargo depot at both sides, a dark panel with row bands.
RgbImage ScoresBackground(const SpriteSet& s) {
  RgbImage image = Space(7);
  RockBand(
      &image, false, [](int x) { return Ridge(x, 226, 4, 8); }, 12);
  for (int side = 0; side < 2; ++side) {
    const int x0 = side ? 292 : 8;
    for (int y = 60; y < 226; ++y) {
      for (int x = x0; x < x0 + 22; ++x) {
        const double across = (x - x0 - 11) / 11.0;
        image.at(x, y) = Shade(Rgb{170, 176, 190}, 0.5 + 0.6 * std::sqrt(1 - across * across));
        if ((y - 60) % 40 < 2) image.at(x, y) = Rgb{230, 190, 40};
      }
    }
  }
  TextPanel(&image, 44, 12, 232, 200);
  for (int i = 0; i < 10; ++i) {
    if (i % 2) continue;
    for (int y = 48 + 15 * i; y < 48 + 15 * i + 13; ++y) {
      for (int x = 46; x < 274; ++x) image.at(x, y) = Mix(image.at(x, y), PanelEdge, 0.18);
    }
  }
  PaintSprite(&image, s.truck, 148, 214, 1);
  return image;
}

}  // namespace

bool WritePictures(const GlyphSet& glyphs, const SpriteSet& s, const std::string& dataDir,
                   std::string* error) {
  auto path = [&dataDir](const char* asset) { return DataPath(dataDir, asset); };
  return WriteRgbPng(SplashOne(glyphs, s), path(AssetFile::SplashOne), error) &&
         WriteRgbPng(SplashTwo(glyphs, s), path(AssetFile::SplashTwo), error) &&
         WriteRgbPng(MenuBackground(glyphs, s), path(AssetFile::MenuBackground), error) &&
         WriteRgbPng(Winner(glyphs, s), path(AssetFile::Winner), error) &&
         WriteRgbPng(Outro(glyphs, s), path(AssetFile::Outro), error) &&
         WriteRgbPng(NameEntryBackground(), path(AssetFile::NameEntryBackground), error) &&
         WriteRgbPng(ScoresBackground(s), path(AssetFile::ScoresBackground), error);
}
