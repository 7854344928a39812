// Writes cargohopper's data folder: usage make_cargohopper_data <art folder> <data folder>.
// The glyphs and the small sprites come from text files in art/; the fonts, the pictures
// and the sounds are drawn and synthesized from them here; the levels by WriteLevels.
#include <cstring>
#include <string>

#include "generator_main.h"
#include "make_art.h"
#include "make_levels.h"

std::string DataPath(const std::string& dataDir, const char* assetFile) {
  const char* prefix = "data/";
  const size_t skip = strncmp(assetFile, prefix, strlen(prefix)) == 0 ? strlen(prefix) : 0;
  return dataDir + "/" + (assetFile + skip);
}

namespace {

bool WriteDataFiles(const std::string& art, const std::string& data, std::string* error) {
  GlyphSet glyphs;
  SpriteSet sprites;
  return LoadGlyphs(art + "/glyphs.txt", &glyphs, error) && MakeSprites(art, &sprites, error) &&
         WriteFonts(glyphs, data, error) && WriteSprites(sprites, data, error) &&
         WritePictures(glyphs, sprites, data, error) && WriteSounds(data, error) &&
         WriteLevels(data, error);
}

}  // namespace

int main(int argc, char** argv) { return RunDataGenerator(argc, argv, WriteDataFiles); }
