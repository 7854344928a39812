// Picture sizes the game can use, and loading a picture only when it has one.
#include "picture_files.h"

#include <cstring>

#include "assets.h"
#include "data_files.h"
#include "level.h"

namespace {

constexpr PictureSize Terrain = {MinTerrainWidth, MinTerrainHeight, MaxLevelPictureWidth,
                                 MaxLevelPictureHeight};
constexpr PictureSize Background = {MinBackgroundWidth, MinBackgroundHeight, MaxLevelPictureWidth,
                                    MaxLevelPictureHeight};
constexpr PictureSize Map = {1, 1, MaxMapWidth, MaxMapHeight};

// The pictures of a level folder, by file name.
const struct {
  const char* file;
  PictureSize sizes;
} LevelRules[] = {
    {AssetFile::LevelTerrain, Terrain},
    {AssetFile::LevelBackground, Background},
    {AssetFile::LevelMap, Map},
};

}  // namespace

const char* FileName(const char* path) {
  const char* slash = strrchr(path, '/');
  return slash ? slash + 1 : path;
}

PictureSize UsableSize(const char* path) {
  const Asset* asset = FindAsset(path);
  if (asset && !asset->sound) return asset->sizes;
  for (const auto& rule : LevelRules)
    if (strcmp(rule.file, FileName(path)) == 0) return rule.sizes;
  return SpriteSize;
}

SDL_Surface* LoadPicture(const char* path) { return ReadPngPicture(path, UsableSize(path)); }
