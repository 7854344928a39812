// The full-screen pictures, 320x240 each, in one look: a cargo truck among the rocks of
// deep space. Where the game draws text over a picture, the picture keeps a calm, dark
// area under it.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data_files.h"
#include "key_colour.h"
#include "make_art.h"
#include "palette_reduction.h"

namespace {

constexpr int Width = 320, Height = 240;

const Rgb SpaceTop{4, 4, 16}, SpaceLow{34, 16, 54}, Rock{96, 70, 78}, RockDark{46, 32, 44},
    RockLight{150, 116, 112}, Panel{10, 10, 24}, PanelEdge{90, 100, 140}, White{255, 255, 255};

const LetteringColours& Gold = GoldLettering;
const LetteringColours Steel{Rgb{236, 246, 255}, Rgb{96, 140, 220}, White, Rgb{8, 12, 44},
                             Rgb{0, 0, 0}};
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

// A lit sphere with faint bands; with `ringed`, a tilted ring around it, hidden behind the
// sphere's upper half.
void Planet(RgbImage* image, int cx, int cy, int radius, Rgb colour, int salt,
            bool ringed = false) {
  const Rgb ringColour = Mix(colour, White, 0.45);
  for (int y = cy - 2 * radius; y <= cy + 2 * radius; ++y) {
    for (int x = cx - 2 * radius; x <= cx + 2 * radius; ++x) {
      if (x < 0 || y < 0 || x >= image->width || y >= image->height) continue;
      const double dx = (x - cx) / static_cast<double>(radius);
      const double dy = (y - cy) / static_cast<double>(radius);
      const double d2 = dx * dx + dy * dy;
      // The ring: an ellipse band, tilted a little.
      const double rx = dx * 0.96 + dy * 0.28, ry = -dx * 0.28 + dy * 0.96;
      const double e = (rx / 1.9) * (rx / 1.9) + (ry / 0.5) * (ry / 0.5);
      const bool ring = ringed && e > 0.62 && e < 1 && (e < 0.78 || e > 0.84);
      if (d2 <= 1 && !(ring && ry > 0)) {
        const double light =
            std::clamp(0.25 + 0.9 * (-dx * 0.6 - dy * 0.5 + std::sqrt(1 - d2) * 0.6), 0.1, 1.2);
        const double bands = 0.85 + 0.15 * std::sin(dy * 9 + 2 * Noise(x / 6, y / 3, salt));
        image->at(x, y) = Shade(colour, light * bands);
      } else if (ring) {
        image->at(x, y) = Mix(image->at(x, y), ringColour, d2 <= 1 ? 0.9 : 0.75);
      }
    }
  }
}

// A distant range of hills, a flat dark silhouette behind the near rock.
void FarHills(RgbImage* image, double base, double amplitude, int salt) {
  for (int x = 0; x < image->width; ++x) {
    const int top = static_cast<int>(
        base + amplitude * (std::sin(x / 31.0 + salt) * 0.6 + std::sin(x / 13.0 + 3 * salt) * 0.3));
    for (int y = std::max(0, top); y < image->height; ++y) {
      image->at(x, y) = Mix(Rgb{40, 30, 66}, Rgb{26, 20, 44}, (y - top) / 40.0);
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

// The cargo's crate without its sling: the bottom square of the picture, for stacks.
IndexedImage CrateOnly(const IndexedImage& cargo) {
  IndexedImage crate(cargo.width, cargo.width);
  crate.palette = cargo.palette;
  const int skip = cargo.height - cargo.width;
  for (int y = 0; y < crate.height; ++y) {
    for (int x = 0; x < crate.width; ++x) crate.at(x, y) = cargo.at(x, y + skip);
  }
  return crate;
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

// A platform of `tiles` tiles on a rock outcrop that narrows below it, its number beside.
void Platform(RgbImage* image, const GlyphSet& glyphs, const IndexedImage& tile, int x, int y,
              int tiles, const char* number, int salt) {
  const int width = 24 * tiles;
  for (int depth = 0; depth < 60; ++depth) {
    const double half = width / 2.0 * (1 - depth / 60.0) - 3 * Noise(depth / 3, 0, salt);
    const double mid = x + width / 2.0;
    for (int px = static_cast<int>(mid - half); px < mid + half; ++px) {
      const int py = y + 6 + depth;
      if (px < 0 || py >= image->height || px >= image->width) continue;
      const double grain = Noise(px / 3, py / 3, salt) * 0.5 + Noise(px, py, salt + 1) * 0.3;
      image->at(px, py) = Mix(RockDark, Rock, grain + 0.2 - depth / 80.0);
    }
  }
  for (int i = 0; i < tiles; ++i) PaintSprite(image, tile, x + 24 * i, y, 1);
  if (number) {
    PaintLettering(image, MakeLettering(glyphs, number, 1, 1, 0), x + width / 2 - 3, y + 9,
                   LetteringColours{White, Rgb{255, 220, 120}, White, Rgb{20, 16, 30}, Rgb{}});
  }
}

// Splash one: the title over space, a ringed planet, a stargate, and the truck lifting a
// crate off a platform.
RgbImage SplashOne(const GlyphSet& glyphs, const SpriteSet& s) {
  RgbImage image = Space(1);
  Planet(&image, 262, 104, 26, Rgb{120, 140, 200}, 3, true);
  FarHills(&image, 176, 12, 1);
  PaintSprite(&image, s.stargate, 262, 150, 1);
  RockBand(
      &image, false, [](int x) { return Ridge(x, 214, 8, 1); }, 4);
  Platform(&image, glyphs, s.platformTile, 16, 184, 3, nullptr, 2);
  const IndexedImage crate = CrateOnly(s.cargo);
  PaintSprite(&image, crate, 28, 184 - crate.height, 1);
  PaintSprite(&image, crate, 44, 184 - crate.height, 1);
  PaintSprite(&image, crate, 36, 184 - 2 * crate.height, 1);
  PaintSprite(&image, s.cargo, 112 - 14 * 3, 96 - 2 * 3, 3);  // hung as the game hangs it
  PaintSprite(&image, s.truck, 112, 96, 3);
  PaintSprite(&image, s.flameDown, 112 + 30, 96 + 60, 3);
  PaintLetteringCentred(&image, MakeLettering(glyphs, "CARGOHOPPER", 4, 2, 2), 12, Gold);
  PaintLetteringCentred(&image, MakeLettering(glyphs, "a cargo truck in deep space", 1, 1, 1), 62,
                        Ice);
  return image;
}

// Splash two: inside a cave, the truck bringing a crate down to platform 1 while the next
// one waits on platform 2.
RgbImage SplashTwo(const GlyphSet& glyphs, const SpriteSet& s) {
  RgbImage image = Space(2);
  FarHills(&image, 150, 20, 5);
  for (int y = 0; y < Height; ++y) {  // cave walls at both sides
    for (int x = 0; x < Width; ++x) {
      const double wall = std::min(x, Width - 1 - x) - 14 - 12 * Noise(0, y / 9, 7) -
                          8 * std::sin(y / 17.0 + (x < Width / 2 ? 0 : 2));
      if (wall < 0) {
        const double grain = Noise(x / 3, y / 3, 8) * 0.5 + Noise(x, y, 9) * 0.3;
        image.at(x, y) = Mix(RockDark, Rock, grain + (wall > -3 ? 0.5 : 0.1));
      }
    }
  }
  RockBand(
      &image, true, [](int x) { return Ridge(x, 26, 12, 2); }, 5);
  RockBand(
      &image, false, [](int x) { return Ridge(x, 200, 8, 3); }, 6);
  Platform(&image, glyphs, s.platformTile, 20, 150, 3, "1", 7);
  Platform(&image, glyphs, s.platformTile, 228, 100, 3, "2", 8);
  PaintSprite(&image, s.cargo, 228, 100 - 22, 1);  // waiting where the game stands it
  PaintSprite(&image, s.cargo, 92 - 14 * 2, 84 - 2 * 2, 2);
  PaintSprite(&image, s.truckGear, 92, 84, 2);
  PaintSprite(&image, s.flameDown, 92 + 20, 84 + 40, 2);
  PaintLetteringCentred(&image, MakeLettering(glyphs, "Pick up. Deliver. Get paid.", 2, 1, 1), 212,
                        Ice);
  return image;
}

// Menu: the title above a calm, dark middle where the menu's lines and brackets stand.
RgbImage MenuBackground(const GlyphSet& glyphs, const SpriteSet& s) {
  RgbImage image = Space(3);
  Planet(&image, 300, 18, 30, Rgb{150, 90, 140}, 4, true);
  FarHills(&image, 214, 6, 2);
  RockBand(
      &image, false, [](int x) { return Ridge(x, 226, 5, 5); }, 9);
  PaintSprite(&image, s.truckGear, 272, 202, 1);
  PaintSprite(&image, CrateOnly(s.cargo), 252, 210, 1);
  PaintLetteringCentred(&image, MakeLettering(glyphs, "CARGOHOPPER", 3, 2, 2), 14, Steel);
  return image;
}

// A four-pointed sparkle.
void Sparkle(RgbImage* image, int cx, int cy, int size, Rgb colour) {
  for (int d = -size; d <= size; ++d) {
    const double fade = 1 - std::abs(d) / (size + 1.0);
    for (const auto& [x, y] : {std::pair{cx + d, cy}, std::pair{cx, cy + d}}) {
      if (x >= 0 && y >= 0 && x < image->width && y < image->height) {
        image->at(x, y) = Mix(image->at(x, y), colour, fade);
      }
    }
  }
}

// Winner: the truck leaving through a big stargate, with sparkles around.
RgbImage Winner(const GlyphSet& glyphs, const SpriteSet& s) {
  RgbImage image = Space(4);
  Planet(&image, 26, 150, 30, Rgb{90, 150, 130}, 5);
  Planet(&image, 282, 176, 14, Rgb{200, 120, 90}, 6, true);
  for (int y = 0; y < Height; ++y) {  // a soft glow around the gate
    for (int x = 0; x < Width; ++x) {
      const double d = std::hypot(x - 160, y - 124);
      if (d < 90) image.at(x, y) = Mix(image.at(x, y), Rgb{70, 120, 220}, 0.35 * (1 - d / 90));
    }
  }
  PaintSprite(&image, s.stargate, 112, 76, 2);
  PaintSprite(&image, s.cargo, 176 - 14 * 2, 110 - 2 * 2, 2);
  PaintSprite(&image, s.truck, 176, 110, 2);
  const int sparkles[][3] = {{64, 70, 4},  {256, 62, 5},  {92, 150, 3},  {232, 140, 4},
                             {200, 84, 3}, {128, 188, 3}, {300, 110, 3}, {24, 120, 4}};
  for (const auto& p : sparkles) Sparkle(&image, p[0], p[1], p[2], Rgb{255, 240, 180});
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
  Platform(&image, glyphs, s.platformTile, 14, 176, 3, nullptr, 3);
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

// A fuel tank of a cargo depot: a shaded cylinder with a domed top, hoops and a label.
void FuelTank(RgbImage* image, const GlyphSet& glyphs, int x0, int top, int bottom) {
  const Rgb metal{176, 182, 198}, hoop{230, 190, 40};
  const int w = 24;
  for (int y = top - 8; y < bottom; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const double across = (x + 0.5 - x0 - w / 2.0) / (w / 2.0);
      const double dome = top - 8 * std::sqrt(std::max(0.0, 1 - across * across));
      if (y < dome) continue;
      const double light = 0.45 + 0.65 * std::sqrt(1 - across * across) - 0.2 * across;
      Rgb c = Shade(metal, light * (0.92 + 0.08 * Noise(x, y, 21)));
      if (y >= top && (y - top) % 36 < 2) c = Shade(hoop, light);
      if (x == x0 || x == x0 + w - 1 || y < dome + 1) c = Rgb{40, 40, 56};
      image->at(x, y) = c;
    }
  }
  const char* label[] = {"F", "U", "E", "L"};
  for (int i = 0; i < 4; ++i) {
    PaintLettering(image, MakeLettering(glyphs, label[i], 1, 1, 0), x0 + 9, top + 46 + 12 * i,
                   LetteringColours{Rgb{200, 40, 30}, Rgb{150, 20, 20}, Rgb{240, 80, 60},
                                    Rgb{250, 250, 250}, Rgb{}});
  }
}

// Score table: fuel tanks of a cargo depot at both sides, a dark panel with a lit heading
// band at y 20 and a band behind every other row (rows at y 50 + 15 i).
RgbImage ScoresBackground(const GlyphSet& glyphs, const SpriteSet& s) {
  RgbImage image = Space(7);
  FarHills(&image, 200, 10, 4);
  RockBand(
      &image, false, [](int x) { return Ridge(x, 226, 4, 8); }, 12);
  FuelTank(&image, glyphs, 10, 70, 228);
  FuelTank(&image, glyphs, 286, 90, 228);
  TextPanel(&image, 44, 12, 232, 200);
  for (int y = 16; y < 32; ++y) {
    for (int x = 46; x < 274; ++x) image.at(x, y) = Mix(image.at(x, y), Rgb{200, 150, 60}, 0.22);
  }
  for (int x = 46; x < 274; ++x) image.at(x, 32) = PanelEdge;
  for (int i = 0; i < 10; i += 2) {
    for (int y = 48 + 15 * i; y < 48 + 15 * i + 13; ++y) {
      for (int x = 46; x < 274; ++x) image.at(x, y) = Mix(image.at(x, y), PanelEdge, 0.18);
    }
  }
  PaintSprite(&image, s.truck, 148, 214, 1);
  return image;
}

// The game's 16-bit screen keeps the top 5, 6 and 5 bits of red, green and blue.
constexpr int ShownRedBits = 5, ShownGreenBits = 6, ShownBlueBits = 5;

int ShownLevel(uint8_t value, int bits) { return value >> (8 - bits); }
// The colour a channel shows as, written back with its top bits repeated below them.
uint8_t ChannelAsShown(uint8_t value, int bits) {
  const int level = ShownLevel(value, bits);
  return static_cast<uint8_t>(level << (8 - bits) | level >> (2 * bits - 8));
}
Rgb AsShown(Rgb c) {
  return Rgb{ChannelAsShown(c.r, ShownRedBits), ChannelAsShown(c.g, ShownGreenBits),
             ChannelAsShown(c.b, ShownBlueBits)};
}
// How many screen steps apart two colours show, on the channel furthest apart.
int StepsApartOnScreen(Rgb a, Rgb b) {
  auto apart = [](uint8_t x, uint8_t y, int bits) {
    return std::abs(ShownLevel(x, bits) - ShownLevel(y, bits));
  };
  return std::max({apart(a.r, b.r, ShownRedBits), apart(a.g, b.g, ShownGreenBits),
                   apart(a.b, b.b, ShownBlueBits)});
}

// A full-screen picture as a palette picture: SDL blits it through a lookup table where a
// 24-bit one is converted pixel by pixel, and decodes it in a third of the time. The palette
// is made from the colours as the screen shows them, so a picture that shows in at most 256
// colours shows exactly as drawn; a larger one must show within one step of each channel.
bool WriteScreenPicture(const RgbImage& drawn, const std::string& path, std::string* error) {
  RgbImage shown = drawn;
  for (Rgb& c : shown.pixels) c = AsShown(c);
  const IndexedImage reduced = ReduceToPalette(shown);
  for (size_t i = 0; i < drawn.pixels.size(); ++i) {
    if (StepsApartOnScreen(drawn.pixels[i], reduced.palette[reduced.pixels[i]]) > 1) {
      *error = path + ": 256 colours do not show it within one step of each channel";
      return false;
    }
  }
  return WritePalettePng(reduced, path, error);
}

}  // namespace

bool WritePictures(const GlyphSet& glyphs, const SpriteSet& s, const std::string& dataDir,
                   std::string* error) {
  auto path = [&dataDir](const char* asset) { return DataPath(dataDir, asset); };
  return WriteScreenPicture(SplashOne(glyphs, s), path(AssetFile::SplashOne), error) &&
         WriteScreenPicture(SplashTwo(glyphs, s), path(AssetFile::SplashTwo), error) &&
         WriteScreenPicture(MenuBackground(glyphs, s), path(AssetFile::MenuBackground), error) &&
         WriteScreenPicture(Winner(glyphs, s), path(AssetFile::Winner), error) &&
         WriteScreenPicture(Outro(glyphs, s), path(AssetFile::Outro), error) &&
         WriteScreenPicture(NameEntryBackground(), path(AssetFile::NameEntryBackground), error) &&
         WriteScreenPicture(ScoresBackground(glyphs, s), path(AssetFile::ScoresBackground), error);
}
