// The data generator's writers, one per kind of file; each writes its files into the data
// folder and returns false with a reason on failure.
#pragma once

#include <string>

#include "art_paint.h"

// The sprites as palette pictures whose index 0 is the KeyColour; the pictures reuse them.
struct SpriteSet {
  IndexedImage truck, truckGear;  // facing right; the left-facing ones are their mirrors
  IndexedImage flameUp, flameDown, flameRight;  // flameLeft is flameRight's mirror
  IndexedImage cargo, lifeSymbol, stargate, platformTile;
  IndexedImage arrowRightUp;  // the other three arrows are its mirrors
};
bool MakeSprites(const std::string& artDir, SpriteSet* sprites, std::string* error);

bool WriteFonts(const GlyphSet& glyphs, const std::string& dataDir, std::string* error);
bool WriteSprites(const SpriteSet& sprites, const std::string& dataDir, std::string* error);
bool WritePictures(const GlyphSet& glyphs, const SpriteSet& sprites, const std::string& dataDir,
                   std::string* error);
bool WriteSounds(const std::string& dataDir, std::string* error);

// The data folder's path of an asset named "data/..." in data_files.h.
std::string DataPath(const std::string& dataDir, const char* assetFile);
