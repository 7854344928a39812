// The two bitmap fonts, made from the glyph set. Each is a palette picture: row 0 holds a
// magenta marker pixel before every glyph and after the last; below the markers and around
// the glyphs lies the transparent colour, which is also the bottom-left pixel.
#include <algorithm>

#include "data_files.h"
#include "key_colour.h"
#include "make_art.h"

namespace {

const Rgb Transparent{KeyRed, KeyGreen, KeyBlue};
const Rgb Marker{255, 0, 255};
constexpr uint8_t TransparentIndex = 0, MarkerIndex = 1;

// Palette indices of a font's parts; ink runs through `inkShades` indices down the glyph.
struct FontStyle {
  int scale, border, shadow;
  int rows;  // picture rows below the marker row
  std::vector<Rgb> palette;
  uint8_t outline, shadowIndex, highlight, inkFirst, inkShades;
};

IndexedImage MakeFont(const GlyphSet& glyphs, const FontStyle& style) {
  std::vector<Lettering> letters;
  int width = 1;  // the first marker
  for (int code = FirstGlyphCode; code <= LastGlyphCode; ++code) {
    letters.push_back(MakeLettering(glyphs, std::string(1, static_cast<char>(code)), style.scale,
                                    style.border, style.shadow));
    width += letters.back().width + 1;
  }
  IndexedImage font(width, style.rows + 1, TransparentIndex);
  font.palette = style.palette;
  int x = 0;
  font.at(x++, 0) = MarkerIndex;
  for (const Lettering& l : letters) {
    for (int ly = 0; ly < std::min(l.height, style.rows); ++ly) {
      const double t = std::clamp((ly - l.inkTop) / static_cast<double>(l.inkHeight), 0.0, 1.0);
      const uint8_t ink = style.inkFirst +
                          std::min<int>(style.inkShades - 1, static_cast<int>(t * style.inkShades));
      for (int lx = 0; lx < l.width; ++lx) {
        uint8_t index = TransparentIndex;
        switch (l.at(lx, ly)) {
          case LetterPart::None: break;
          case LetterPart::Shadow: index = style.shadowIndex; break;
          case LetterPart::Outline: index = style.outline; break;
          case LetterPart::Ink: index = ink; break;
          case LetterPart::Highlight: index = style.highlight; break;
        }
        font.at(x + lx, ly + 1) = index;
      }
    }
    x += l.width;
    font.at(x++, 0) = MarkerIndex;
  }
  return font;
}

// Small: plain glyphs, white to pale blue, with a dark shadow; nine rows under the markers
// (descenders lose their shadow's last row).
FontStyle SmallStyle() {
  FontStyle s{1, 0, 1, GlyphRows, {}, 0, 2, 3, 3, 2};
  s.palette = {Transparent, Marker, Rgb{16, 12, 28}, Rgb{255, 255, 255}, Rgb{196, 214, 240}};
  return s;
}

// Big: glyphs three times the size, golden to orange, outlined, with a shadow.
FontStyle BigStyle() {
  const int scale = 3, border = 1, shadow = 1;
  FontStyle s{scale, border, shadow, GlyphRows * scale + 2 * border + shadow, {}, 2, 3, 4, 5, 6};
  const LetteringColours& gold = GoldLettering;
  s.palette = {Transparent, Marker, gold.outline, Rgb{60, 30, 60}, gold.highlight};
  for (int i = 0; i < s.inkShades; ++i) {
    s.palette.push_back(Mix(gold.inkTop, gold.inkBottom, i / (s.inkShades - 1.0)));
  }
  return s;
}

}  // namespace

bool WriteFonts(const GlyphSet& glyphs, const std::string& dataDir, std::string* error) {
  return WritePalettePng(MakeFont(glyphs, SmallStyle()), DataPath(dataDir, AssetFile::SmallFont),
                         error) &&
         WritePalettePng(MakeFont(glyphs, BigStyle()), DataPath(dataDir, AssetFile::BigFont),
                         error);
}
