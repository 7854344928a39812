// Writes cargohopper's data folder: usage make_cargohopper_data <art folder> <data folder>.
// The glyphs and the small sprites come from text files in art/; the fonts, the pictures
// and the sounds are drawn and synthesized from them here; the levels by WriteLevels.
#include <cstring>
#include <string>

#include "generator_main.h"
#include "icons.h"
#include "make_art.h"
#include "make_levels.h"

std::string DataPath(const std::string& dataDir, const char* assetFile) {
  const char* prefix = "data/";
  const size_t skip = strncmp(assetFile, prefix, strlen(prefix)) == 0 ? strlen(prefix) : 0;
  return dataDir + "/" + (assetFile + skip);
}

namespace {

// The menu icon: the truck with its gear out, standing on a platform in the cave's free space.
bool WriteMenuIcons(const SpriteSet& sprites, const std::string& icons, std::string* error) {
  const IndexedImage& truck = sprites.truckGear;
  const IndexedImage& tile = sprites.platformTile;
  constexpr int Side = 32;  // the truck and the platform under it, with a margin
  RgbImage icon(Side, Side, truck.palette[0]);
  const int ground = Side - tile.height - 1;
  for (int x = -tile.width / 2; x < Side; x += tile.width) DrawKeyed(tile, 0, &icon, x, ground);
  DrawKeyed(truck, 0, &icon, (Side - truck.width) / 2, ground - truck.height);
  return WriteIcons(icon, icons, "cargohopper", error);
}

bool WriteDataFiles(const std::string& art, const std::string& data, const std::string& icons,
                    std::string* error) {
  GlyphSet glyphs;
  SpriteSet sprites;
  return LoadGlyphs(art + "/glyphs.txt", &glyphs, error) && MakeSprites(art, &sprites, error) &&
         WriteFonts(glyphs, data, error) && WriteSprites(sprites, data, error) &&
         WritePictures(glyphs, sprites, data, error) && WriteSounds(data, error) &&
         WriteLevels(data, error) && WriteMenuIcons(sprites, icons, error);
}

}  // namespace

int main(int argc, char** argv) { return RunDataGenerator(argc, argv, WriteDataFiles); }
