// Parser for the text-grid picture format described in pixel_grid.h.
#include "pixel_grid.h"

#include <fstream>
#include <map>
#include <sstream>

namespace {

// Reads a text picture in two phases: colour lines fill a symbol table and a palette, then, after
// the grid keyword, each line that is not empty is a row. Rows are kept as text until the end,
// when the picture's size is known, and then become indices through the table. Errors gain their
// line number in the parser and the path in the loader.
bool ParseColourLine(std::istringstream& words, std::map<char, uint8_t>* indexOf,
                     std::vector<Rgb>* palette, std::string* error) {
  std::string symbol, hex;
  int index = -1;
  words >> symbol >> index >> hex;
  // A missing or non-numeric index fails the stream, so `hex` stays empty and its length refuses
  // the line.
  if (symbol.size() != 1 || index < 0 || index > 255 || hex.size() != 6) {
    *error = "colour lines read: colour <char> <index 0..255> <rrggbb>";
    return false;
  }
  // Throws on text such as zzzzzz; ParsePixelGrid catches that.
  const unsigned long value = std::stoul(hex, nullptr, 16);
  // Colour lines may come in any order: index 3 alone makes four entries, and a later index 1
  // fills its gap.
  if (palette->size() <= static_cast<size_t>(index)) palette->resize(index + 1);
  (*palette)[index] = Rgb{static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
                          static_cast<uint8_t>(value)};
  (*indexOf)[symbol[0]] = static_cast<uint8_t>(index);
  return true;
}

}  // namespace

bool ParsePixelGrid(const std::string& text, IndexedImage* image, std::string* error) {
  std::map<char, uint8_t> indexOf;
  std::vector<Rgb> palette;
  std::vector<std::string> rows;
  bool inGrid = false;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    // getline removes only the line feed; a carriage return left behind would count as a grid
    // character.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    // Tested before comments and keywords, because # may be a grid character.
    if (inGrid) {
      if (line.empty()) continue;
      for (char c : line) {
        // count is used because [] would add the unknown character with index 0.
        if (!indexOf.count(c)) {
          *error = where + "character '" + std::string(1, c) + "' has no colour";
          return false;
        }
      }
      if (!rows.empty() && line.size() != rows[0].size()) {
        *error = where + "row length differs from the first row";
        return false;
      }
      rows.push_back(line);
      continue;
    }
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword) || keyword[0] == '#') continue;
    if (keyword == "colour") {
      try {
        if (!ParseColourLine(words, &indexOf, &palette, error)) {
          *error = where + *error;
          return false;
        }
      } catch (const std::exception&) {
        *error = where + "bad colour value";
        return false;
      }
    } else if (keyword == "grid") {
      inGrid = true;
    } else {
      *error = where + "unknown keyword '" + keyword + "'";
      return false;
    }
  }
  // Text without a grid line ends here too; until this point `image` is untouched.
  if (rows.empty()) {
    *error = "no grid rows";
    return false;
  }
  *image = IndexedImage(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  // Set after the assignment above, which leaves the palette empty.
  image->palette = palette;
  for (int y = 0; y < image->height; ++y) {
    // Each character was checked while reading, so [] finds an existing entry.
    for (int x = 0; x < image->width; ++x) image->at(x, y) = indexOf[rows[y][x]];
  }
  return true;
}

bool LoadPixelGrid(const std::string& path, IndexedImage* image, std::string* error) {
  std::ifstream file(path);
  if (!file) {
    *error = path + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  if (!ParsePixelGrid(text.str(), image, error)) {
    *error = path + ": " + *error;
    return false;
  }
  return true;
}
