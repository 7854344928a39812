// The glyph file and lettering.
#include "art_paint.h"

#include <algorithm>
#include <fstream>

// Loads the glyph text file, turns strings into classified pixel canvases and paints those
// canvases into pictures. LoadGlyphs must succeed first, since MakeLettering relies on the glyph
// order and row sizes it checks. MakeLettering works in passes over one canvas: ink, highlight,
// outline, then shadow, each reading what the earlier ones left. Colours enter only in
// PaintLettering, so one Lettering can be painted in several colour sets.
bool Glyph::ink(int x, int y) const {
  // The range tests come first because the row lookup itself is unchecked.
  return x >= 0 && y >= 0 && x < width && y < GlyphRows && rows[y][x] == '#';
}

const Glyph* GlyphSet::find(unsigned char c) const {
  if (c < FirstGlyphCode || c > LastGlyphCode) return nullptr;
  const size_t index = c - FirstGlyphCode;
  // For example 'A' is code 65 and gives index 32; the size test covers a set that is empty or
  // partly loaded.
  return index < glyphs.size() ? &glyphs[index] : nullptr;
}

// The file: "glyph <character>" lines, each followed by GlyphRows rows of '#' and '.';
// blank lines and lines starting with "# " between glyphs are skipped.
bool LoadGlyphs(const std::string& path, GlyphSet* set, std::string* error) {
  std::ifstream file(path);
  if (!file) {
    *error = path + ": cannot be read";
    return false;
  }
  set->glyphs.clear();
  std::string line;
  int lineNumber = 0;
  // Captures lineNumber by reference, so each message names the line read last.
  auto fail = [&](const std::string& why) {
    *error = path + ": line " + std::to_string(lineNumber) + ": " + why;
    return false;
  };
  while (std::getline(file, line)) {
    ++lineNumber;
    if (line.empty() || line.rfind("# ", 0) == 0) continue;
    if (line.size() != 7 || line.rfind("glyph ", 0) != 0) return fail("expected 'glyph <c>'");
    const int code = static_cast<unsigned char>(line[6]);
    // The count so far gives the next code due: after two glyphs only 35 ('#') is accepted. This
    // rejects gaps, duplicates and wrong order, and lets find() index by code.
    if (code != FirstGlyphCode + static_cast<int>(set->glyphs.size())) {
      return fail("glyphs must run from '!' to '~' in code order");
    }
    Glyph glyph;
    for (int row = 0; row < GlyphRows; ++row) {
      if (!std::getline(file, line)) return fail("glyph ends early");
      ++lineNumber;
      if (line.find_first_not_of("#.") != std::string::npos || line.empty()) {
        return fail("glyph rows hold only '#' and '.'");
      }
      // Row 0 sets the width and later rows must match it, as ink() checks x against width alone.
      if (row > 0 && static_cast<int>(line.size()) != glyph.width) {
        return fail("glyph rows differ in length");
      }
      glyph.width = static_cast<int>(line.size());
      glyph.rows.push_back(line);
    }
    set->glyphs.push_back(glyph);
  }
  if (set->glyphs.size() != LastGlyphCode - FirstGlyphCode + 1) {
    *error = path + ": needs every glyph from '!' to '~'";
    return false;
  }
  return true;
}

Lettering MakeLettering(const GlyphSet& glyphs, const std::string& text, int scale, int border,
                        int shadow) {
  // Ink first, on a canvas with room for the outline and the shadow.
  const int spaceAdvance = (glyphs.find('!')->width + 1) * scale;
  int inkWidth = 0;
  for (unsigned char c : text) {
    const Glyph* glyph = glyphs.find(c);
    // These advances must match those of the drawing loop below, because part() writes without a
    // bounds check.
    inkWidth += glyph ? (glyph->width + 1) * scale : spaceAdvance;
  }
  // A single glyph 3 wide at scale 3 advances 12 and leaves 9; empty text would give -3, so it is
  // held at 0.
  inkWidth = std::max(0, inkWidth - scale);  // no gap after the last character
  Lettering l;
  l.width = inkWidth + 2 * border + shadow;
  l.height = GlyphRows * scale + 2 * border + shadow;
  l.inkTop = border;
  l.inkHeight = GlyphCapRows * scale;
  l.parts.assign(l.width * l.height, LetterPart::None);
  auto part = [&l](int x, int y) -> LetterPart& { return l.parts[y * l.width + x]; };
  auto inside = [&l](int x, int y) { return x >= 0 && y >= 0 && x < l.width && y < l.height; };
  int penX = border;
  for (unsigned char c : text) {
    const Glyph* glyph = glyphs.find(c);
    if (!glyph) {
      penX += spaceAdvance;
      continue;
    }
    for (int gy = 0; gy < GlyphRows; ++gy) {
      for (int gx = 0; gx < glyph->width; ++gx) {
        if (!glyph->ink(gx, gy)) continue;
        for (int dy = 0; dy < scale; ++dy) {
          for (int dx = 0; dx < scale; ++dx) {
            part(penX + gx * scale + dx, border + gy * scale + dy) = LetterPart::Ink;
          }
        }
      }
    }
    penX += (glyph->width + 1) * scale;
  }
  // The top edge of every stroke catches the light.
  for (int y = l.height - 1; y >= 0; --y) {
    for (int x = 0; x < l.width; ++x) {
      // Testing y == 0 first keeps the look at the row above inside the canvas when border is 0.
      if (part(x, y) == LetterPart::Ink && (y == 0 || part(x, y - 1) == LetterPart::None)) {
        part(x, y) = LetterPart::Highlight;
      }
    }
  }
  auto solid = [&](int x, int y) {
    return inside(x, y) && (part(x, y) == LetterPart::Ink || part(x, y) == LetterPart::Highlight);
  };
  // Results go into a copy while solid() keeps reading the unoutlined canvas.
  std::vector<LetterPart> outlined = l.parts;
  for (int y = 0; y < l.height; ++y) {
    for (int x = 0; x < l.width; ++x) {
      if (solid(x, y)) continue;
      bool near = false;
      // Searches a square of 2 * border + 1 pixels a side, so outline corners are square; with
      // border 0 nothing is outlined.
      for (int dy = -border; dy <= border && !near; ++dy) {
        for (int dx = -border; dx <= border && !near; ++dx) near = solid(x + dx, y + dy);
      }
      if (near) outlined[y * l.width + x] = LetterPart::Outline;
    }
  }
  l.parts = outlined;
  if (shadow > 0) {
    // Runs from the bottom right so that the source pixel, up and to the left, is read before its
    // own turn comes.
    for (int y = l.height - 1; y >= 0; --y) {
      for (int x = l.width - 1; x >= 0; --x) {
        if (part(x, y) != LetterPart::None || !inside(x - shadow, y - shadow)) continue;
        const LetterPart from = part(x - shadow, y - shadow);
        if (from != LetterPart::None && from != LetterPart::Shadow) part(x, y) = LetterPart::Shadow;
      }
    }
  }
  return l;
}

void PaintLettering(RgbImage* image, const Lettering& lettering, int x, int y,
                    const LetteringColours& colours) {
  for (int ly = 0; ly < lettering.height; ++ly) {
    // Runs from 0 at the first ink row to 1 just below the capitals: with inkTop 1 and inkHeight
    // 21, row 22 gives 1.
    const double t = (ly - lettering.inkTop) / static_cast<double>(lettering.inkHeight);
    for (int lx = 0; lx < lettering.width; ++lx) {
      const int px = x + lx, py = y + ly;
      // Clips per pixel, so lettering may hang over any edge of the picture.
      if (px < 0 || py < 0 || px >= image->width || py >= image->height) continue;
      switch (lettering.at(lx, ly)) {
        case LetterPart::None: break;
        case LetterPart::Shadow:
          image->at(px, py) = Mix(image->at(px, py), colours.shadow, 0.7);
          break;
        case LetterPart::Outline: image->at(px, py) = colours.outline; break;
        case LetterPart::Ink: image->at(px, py) = Mix(colours.inkTop, colours.inkBottom, t); break;
        case LetterPart::Highlight: image->at(px, py) = colours.highlight; break;
      }
    }
  }
}

void PaintLetteringCentred(RgbImage* image, const Lettering& lettering, int y,
                           const LetteringColours& colours) {
  // Lettering wider than the picture gets a negative x and loses both ends to the clipping.
  PaintLettering(image, lettering, (image->width - lettering.width) / 2, y, colours);
}
