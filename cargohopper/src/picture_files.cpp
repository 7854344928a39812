// Picture sizes the game can use, and loading a picture only when it has one.
#include "picture_files.h"

#include <cstring>

#include "asset_files.h"
#include "level.h"

namespace {

// A font may hold up to 223 glyphs (codes 33 to 255), each no taller than the screen.
constexpr int MaxFontWidth = 8192;

// The four numbers are least width, least height, greatest width and greatest height; equal pairs
// admit 320 by 240 alone.
constexpr PictureSize FullScreen = {320, 240, 320, 240};
// Height starts at 2 because the top row holds the glyph markers and text is drawn from the rows
// below; OpenBitmapFont refuses anything lower.
constexpr PictureSize Font = {1, 2, MaxFontWidth, 240};
constexpr PictureSize Sprite = {1, 1, 320, 240};
constexpr PictureSize Terrain = {MinTerrainWidth, MinTerrainHeight, MaxLevelPictureWidth,
                                 MaxLevelPictureHeight};
constexpr PictureSize Background = {MinBackgroundWidth, MinBackgroundHeight, MaxLevelPictureWidth,
                                    MaxLevelPictureHeight};
constexpr PictureSize Map = {1, 1, MaxMapWidth, MaxMapHeight};

// Only pictures with limits of their own are listed; a file name not found here gets the Sprite
// limits.
const struct {
  const char* file;
  PictureSize sizes;
} Rules[] = {
    {AssetFile::SplashOne, FullScreen},
    {AssetFile::SplashTwo, FullScreen},
    {AssetFile::MenuBackground, FullScreen},
    {AssetFile::Winner, FullScreen},
    {AssetFile::Outro, FullScreen},
    {AssetFile::NameEntryBackground, FullScreen},
    {AssetFile::ScoresBackground, FullScreen},
    {AssetFile::SmallFont, Font},
    {AssetFile::BigFont, Font},
    {AssetFile::LevelTerrain, Terrain},
    {AssetFile::LevelBackground, Background},
    {AssetFile::LevelMap, Map},
};

// Returns a pointer into path itself, so it is valid only as long as path is: "a/b.png" gives
// "b.png", and a path without a slash comes back whole.
const char* FileName(const char* path) {
  const char* slash = strrchr(path, '/');
  return slash ? slash + 1 : path;
}

}  // namespace

// Both sides are cut to their file names, so the folder plays no part and the first matching rule
// wins.
PictureSize UsableSize(const char* path) {
  for (const auto& rule : Rules)
    if (strcmp(FileName(rule.file), FileName(path)) == 0) return rule.sizes;
  return Sprite;
}

SDL_Surface* LoadPicture(const char* path) { return ReadPngPicture(path, UsableSize(path)); }
