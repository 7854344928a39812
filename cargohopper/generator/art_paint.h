// Drawing helpers shared by the data generator's fonts, pictures and sprites: the game's
// glyph set and lettering made from it; noise and colour mixing come from painting.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image_files.h"
#include "painting.h"

// One character of the glyph set: `rows` of '#' (ink) and '.' (blank), all `width` long.
constexpr int GlyphRows = 9;     // 7 rows of capital height, then 2 for descenders
constexpr int GlyphCapRows = 7;  // the last of them is the baseline
struct Glyph {
  int width = 0;
  std::vector<std::string> rows;
  bool ink(int x, int y) const;  // false outside the glyph
};

// Glyphs for codes 33 ('!') to 126 ('~'), in code order.
constexpr int FirstGlyphCode = 33, LastGlyphCode = 126;
struct GlyphSet {
  std::vector<Glyph> glyphs;
  const Glyph* find(unsigned char c) const;  // null for the space and codes outside the set
};
bool LoadGlyphs(const std::string& path, GlyphSet* set, std::string* error);

// Text made from glyphs, blown up by `scale`, with an outline `border` pixels thick and a
// drop shadow `shadow` pixels down and right. Each pixel says what it is part of.
enum class LetterPart : uint8_t { None, Shadow, Outline, Ink, Highlight };
struct Lettering {
  int width = 0, height = 0;
  int inkTop = 0, inkHeight = 0;  // rows of the glyphs' ink, for gradients
  std::vector<LetterPart> parts;
  LetterPart at(int x, int y) const { return parts[y * width + x]; }
};
Lettering MakeLettering(const GlyphSet& glyphs, const std::string& text, int scale, int border,
                        int shadow);

// Paints lettering into a picture: ink as a gradient from `inkTop` to `inkBottom` down the
// glyphs' height, the top edge of every stroke in `highlight`.
struct LetteringColours {
  Rgb inkTop, inkBottom, highlight, outline, shadow;
};
// The big font's colours, shared by the titles of the pictures.
inline const LetteringColours GoldLettering{Rgb{255, 232, 110}, Rgb{232, 98, 28},
                                            Rgb{255, 252, 220}, Rgb{28, 14, 8}, Rgb{0, 0, 0}};

void PaintLettering(RgbImage* image, const Lettering& lettering, int x, int y,
                    const LetteringColours& colours);
// Centred on the picture's width at row y.
void PaintLetteringCentred(RgbImage* image, const Lettering& lettering, int y,
                           const LetteringColours& colours);
