// Writes sepulcrino's data folder: usage make_sepulcrino_data <art folder> <data folder>.
// Small pictures come from the text grids in art/; the background, the title picture and
// the four sounds are drawn and synthesized here. One look: a graveyard at night.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "generator_main.h"
#include "icons.h"
#include "image_files.h"
#include "painting.h"
#include "palette_reduction.h"
#include "pixel_grid.h"
#include "sound_files.h"
#include "src/data_files.h"
#include "synth.h"

namespace {

// This graveyard's colours are cut down to whole steps, not rounded.
Rgb mixDown(Rgb a, Rgb b, double t) { return Mix(a, b, t, Rounding::Down); }
Rgb shadeDown(Rgb c, double factor) { return Shade(c, factor, Rounding::Down); }

const Rgb SkyTop{4, 4, 12}, SkyLow{22, 26, 58}, Grass{24, 44, 30}, Earth{42, 30, 22},
    Stone{92, 96, 108}, StoneDark{46, 48, 58}, Moon{236, 232, 200};

void drawMoon(RgbImage* image, int cx, int cy, int radius) {
  for (int y = cy - radius * 3; y <= cy + radius * 3; ++y) {
    for (int x = cx - radius * 3; x <= cx + radius * 3; ++x) {
      if (x < 0 || y < 0 || x >= image->width || y >= image->height) continue;
      const double d = std::hypot(x - cx, y - cy);
      if (d <= radius) {
        const bool crater = Noise(x / 3, y / 3, 7) > 0.8;
        image->at(x, y) = crater ? shadeDown(Moon, 0.85) : Moon;
      } else if (d <= radius * 3) {
        const double glow = 0.35 * (1.0 - (d - radius) / (radius * 2.0));
        image->at(x, y) = mixDown(image->at(x, y), Moon, glow * glow);
      }
    }
  }
}

void drawStars(RgbImage* image, int bottom, int salt) {
  for (int y = 0; y < bottom; ++y) {
    for (int x = 0; x < image->width; ++x) {
      if (Noise(x, y, salt) > 0.994) image->at(x, y) = mixDown(image->at(x, y), Moon, 0.8);
    }
  }
}

// A headstone silhouette: rounded top, `w` wide, standing on `baseY`.
void drawHeadstone(RgbImage* image, int x0, int baseY, int w, int h, Rgb colour) {
  const double r = w / 2.0;
  for (int y = baseY - h; y < baseY; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const double dy = (baseY - h + r) - y;
      if (dy > 0 && std::hypot(x + 0.5 - (x0 + r), dy) > r) continue;
      if (x >= 0 && y >= 0 && x < image->width && y < image->height) {
        image->at(x, y) = shadeDown(colour, 0.8 + 0.3 * Noise(x, y, 3));
      }
    }
  }
}

void drawCross(RgbImage* image, int cx, int baseY, int h, Rgb colour) {
  image->fillRect(cx - 1, baseY - h, 3, h, colour);
  image->fillRect(cx - h / 3, baseY - h + h / 4, 2 * (h / 3) + 1, 3, colour);
}

RgbImage drawBackground() {
  RgbImage image(320, 240);
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      const double t = Noise(x, y);
      image.at(x, y) = y < 60 && x < 96 ? mixDown(SkyTop, SkyLow, y / 60.0)
                                        : shadeDown(Grass, 0.7 + 0.6 * t * t);
    }
  }
  drawStars(&image, 60, 1);
  drawMoon(&image, 48, 26, 11);
  // Distant stones on the hill below the moon, then the panel behind the scores.
  for (int x = 0; x < 96; ++x) {
    const int hill = 56 + static_cast<int>(3 * std::sin(x / 13.0));
    for (int y = hill; y < 60; ++y) image.at(x, y) = shadeDown(Grass, 0.6);
  }
  drawHeadstone(&image, 8, 58, 8, 10, StoneDark);
  drawCross(&image, 30, 58, 12, StoneDark);
  drawHeadstone(&image, 70, 58, 10, 12, StoneDark);
  image.fillRect(12, 70, 60, 102, StoneDark);
  image.fillRect(14, 72, 56, 98, shadeDown(StoneDark, 0.7));
  for (int y = 74; y < 168; ++y) {
    for (int x = 16; x < 68; ++x) image.at(x, y) = shadeDown(Stone, 0.35 + 0.1 * Noise(x, y, 5));
  }
  // The field: a low stone wall around a hundred plots of dug earth.
  image.fillRect(94, 14, 212, 212, StoneDark);
  for (int y = 16; y < 224; ++y) {
    for (int x = 96; x < 304; ++x) {
      const bool course = (y / 4 + (x / 8) % 2) % 2 == 0;
      image.at(x, y) = shadeDown(Stone, (course ? 0.75 : 0.6) + 0.2 * Noise(x, y, 9));
    }
  }
  for (int y = 20; y < 220; ++y) {
    for (int x = 100; x < 300; ++x) {
      const int cx = (x - 100) % 20, cy = (y - 20) % 20;
      const bool plot = cx >= 1 && cx <= 18 && cy >= 0 && cy <= 19;
      const double t = Noise(x, y, 11);
      image.at(x, y) = plot ? shadeDown(Earth, 0.75 + 0.5 * t) : shadeDown(Grass, 0.6 + 0.5 * t);
    }
  }
  // Iron fence posts on the right edge.
  for (int y = 8; y < 236; y += 12) image.fillRect(310, y, 3, 9, Rgb{20, 20, 26});
  image.fillRect(306, 4, 11, 2, Rgb{20, 20, 26});
  image.fillRect(306, 234, 11, 2, Rgb{20, 20, 26});
  return image;
}

// The title picture sits at (42, 0) above the menu lines, which start at y 150.
RgbImage drawTitle(const IndexedImage& lettering) {
  RgbImage image(236, 146);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const double edge = std::min(x, image.width - 1 - x) / 30.0;
      image.at(x, y) = mixDown(Rgb{0, 0, 0}, SkyLow, std::min(1.0, edge) * (y / 146.0));
    }
  }
  drawStars(&image, 110, 2);
  drawMoon(&image, 196, 30, 16);
  // A hill of graves along the bottom.
  for (int x = 0; x < image.width; ++x) {
    const int top = 124 + static_cast<int>(6 * std::sin(x / 23.0) + 3 * std::sin(x / 7.0));
    for (int y = top; y < image.height; ++y) image.at(x, y) = shadeDown(Grass, 0.5);
  }
  const int stones[][3] = {
      {14, 132, 12}, {40, 128, 16}, {100, 130, 14}, {150, 126, 18}, {212, 131, 12}};
  for (const auto& s : stones) drawHeadstone(&image, s[0], s[1], s[2], s[2] + 6, Stone);
  drawCross(&image, 74, 130, 20, Stone);
  drawCross(&image, 128, 128, 16, Stone);
  drawCross(&image, 186, 132, 22, Stone);
  // Lettering: index 0 lets the sky through.
  const int top = 56;
  for (int y = 0; y < lettering.height; ++y) {
    for (int x = 0; x < lettering.width; ++x) {
      const uint8_t index = lettering.at(x, y);
      if (index != 0) image.at(x, top + y) = lettering.palette[index];
    }
  }
  return image;
}

// A creaking lid: a slow, uneven train of clicks through a woody resonance.
Sound creak() {
  double phase = 0, resonance = 0, velocity = 0;
  WhiteNoise noise;
  return SynthesizeSound(0.55, [&](double t) {
    const double rate = 38 + 30 * std::sin(t * 9) + 10 * std::sin(t * 23);
    phase += rate / AudioRate;
    double excite = 0;
    if (phase >= 1) {
      phase -= 1;
      excite = 1;
    }
    // A damped oscillator near 420 Hz driven by the clicks.
    const double w = 2 * Pi * (420 + 60 * std::sin(t * 5)) / AudioRate;
    velocity = 0.995 * velocity - w * resonance + excite * 0.9 + 0.01 * noise.next();
    resonance += w * velocity;
    const double envelope = std::min(1.0, t * 20) * std::min(1.0, (0.55 - t) * 10);
    return 0.5 * resonance * envelope;
  });
}

// A rustle: noise in soft bursts, smoothed to take off the hiss.
Sound rustle() {
  WhiteNoise noise;
  double smooth = 0;
  return SynthesizeSound(0.6, [&](double t) {
    smooth += 0.25 * (noise.next() - smooth);
    const double bursts = 0.5 + 0.5 * std::sin(t * 2 * Pi * 7) * std::sin(t * 2 * Pi * 3.1);
    const double envelope = std::min(1.0, t * 15) * std::min(1.0, (0.6 - t) * 6);
    return 1.4 * smooth * bursts * envelope;
  });
}

// "Ohh!": a voice-like tone with the formants of an o, falling in pitch, breathy at first.
Sound gasp() {
  WhiteNoise noise;
  double phase = 0;
  return SynthesizeSound(0.75, [&](double t) {
    const double pitch = 260 - 90 * t;
    phase += pitch / AudioRate;
    double v = 0;
    for (int harmonic = 1; harmonic <= 12; ++harmonic) {
      const double f = harmonic * pitch;
      const double formant = std::exp(-std::pow((f - 480) / 140, 2)) +
                             0.6 * std::exp(-std::pow((f - 850) / 180, 2)) + 0.05;
      v += formant / harmonic * std::sin(2 * Pi * harmonic * phase);
    }
    const double breath = 0.15 * noise.next() * std::max(0.0, 1 - t * 5);
    const double envelope = std::min(1.0, t * 12) * std::min(1.0, (0.75 - t) * 4);
    return 0.6 * (v + breath) * envelope;
  });
}

// Applause: many short hand claps, each a burst of noise with a quick decay.
Sound applause() {
  const double length = 1.6;
  std::vector<double> clapTimes;
  WhiteNoise timing;
  for (int i = 0; i < 70; ++i) clapTimes.push_back((timing.next() + 1) / 2 * (length - 0.2));
  WhiteNoise noise;
  return SynthesizeSound(length, [&](double t) {
    double v = 0;
    for (double start : clapTimes) {
      const double age = t - start;
      if (age >= 0 && age < 0.05) v += std::exp(-age * 90);
    }
    const double envelope = std::min(1.0, (length - t) * 2.5);
    return 0.35 * noise.next() * v * envelope;
  });
}

bool writeGridPicture(const std::string& art, const std::string& grid, const std::string& path,
                      std::string* error) {
  IndexedImage image;
  return LoadPixelGrid(art + "/" + grid, &image, error) && WritePalettePng(image, path, error);
}

// The menu icon: the first closed tomb under the night sky.
bool writeIcons(const std::string& art, const std::string& icons, std::string* error) {
  constexpr int Side = 24;
  IndexedImage tomb;
  if (!LoadPixelGrid(art + "/coffin.1.grid", &tomb, error)) return false;
  RgbImage icon(Side, Side);
  for (int y = 0; y < Side; ++y)
    icon.fillRect(0, y, Side, 1, mixDown(SkyTop, SkyLow, y / (Side - 1.0)));
  DrawKeyed(tomb, 0, &icon, (Side - tomb.width) / 2, (Side - tomb.height) / 2);
  return WriteIcons(icon, icons, "sepulcrino", error);
}

bool writeDataFiles(const std::string& art, const std::string& data, const std::string& icons,
                    std::string* error) {
  // Art source grid, and the data file it becomes.
  std::vector<std::pair<std::string, std::string>> grids = {
      {"cursor.grid", CursorFile},
      {"help.grid", HelpFile},
      {"end.grid", EndFile},
      {"vs.grid", VersusFile},
      {"scoreback.grid", ScoreBackFile},
      {"selection.grid", SelectionFile},
  };
  for (int i = 1; i <= PlayerImageCount; ++i) {
    grids.push_back({"player." + std::to_string(i) + ".grid", playerFile(i)});
  }
  for (int i = 0; i < DigitImageCount; ++i) {
    grids.push_back({"digit." + std::to_string(i) + ".grid", digitFile(i)});
  }
  for (int i = 1; i <= TombImageCount; ++i) {
    grids.push_back({"coffin." + std::to_string(i) + ".grid", tombFile(i)});
  }
  bool ok = true;
  for (const auto& [grid, file] : grids)
    ok = ok && writeGridPicture(art, grid, data + "/" + file, error);
  // The two large pictures are drawn in true colour and stored with a palette: SDL blits
  // a palette picture to the screen through a lookup table, and 256 well-chosen colours
  // bring every pixel within one step of what was drawn.
  IndexedImage lettering;
  ok = ok && LoadPixelGrid(art + "/title-lettering.grid", &lettering, error) &&
       WritePalettePng(ReduceToPalette(drawTitle(lettering)), data + "/" + TitleFile, error) &&
       WritePalettePng(ReduceToPalette(drawBackground()), data + "/" + BackgroundFile, error) &&
       WriteWav(creak(), data + "/" + OpenSoundFile, error) &&
       WriteWav(rustle(), data + "/" + SearchSoundFile, error) &&
       WriteWav(gasp(), data + "/" + OhhSoundFile, error) &&
       WriteWav(applause(), data + "/" + ClapSoundFile, error) && writeIcons(art, icons, error);
  return ok;
}

}  // namespace

int main(int argc, char** argv) { return RunDataGenerator(argc, argv, writeDataFiles); }
