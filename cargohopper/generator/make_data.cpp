// Writes cargohopper's data folder: usage make_cargohopper_data <art folder> <data folder>.
// The glyphs and the small sprites come from text files in art/; the fonts, the pictures
// and the sounds are drawn and synthesized from them here; the levels by WriteLevels.
#include <cstdio>
#include <cstring>
#include <string>

#include "make_art.h"
#include "make_levels.h"

std::string DataPath(const std::string& dataDir, const char* assetFile) {
  const char* prefix = "data/";
  const size_t skip = strncmp(assetFile, prefix, strlen(prefix)) == 0 ? strlen(prefix) : 0;
  return dataDir + "/" + (assetFile + skip);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s <art folder> <data folder>\n", argv[0]);
    return 2;
  }
  const std::string art = argv[1], data = argv[2];
  std::string error;
  GlyphSet glyphs;
  SpriteSet sprites;
  const bool ok = LoadGlyphs(art + "/glyphs.txt", &glyphs, &error) &&
                  MakeSprites(art, &sprites, &error) && WriteFonts(glyphs, data, &error) &&
                  WriteSprites(sprites, data, &error) &&
                  WritePictures(glyphs, sprites, data, &error) && WriteSounds(data, &error) &&
                  WriteLevels(data, &error);
  if (!ok) {
    fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
