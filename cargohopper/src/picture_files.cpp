// Picture sizes the game can use, and loading a picture only when it has one.
#include "picture_files.h"

#include <SDL/SDL_image.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "asset_files.h"
#include "game_assets.h"
#include "level.h"
#include "safe_file.h"

namespace {

// The longest picture file read: a 1024 x 1024 picture of 32-bit pixels that does not
// compress, with room to spare.
constexpr size_t PictureFileLimit = 8 * 1024 * 1024;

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

// Width and height from a PNG file's header, before anything is decoded.
bool PngHeaderSize(const std::string& bytes, long* w, long* h) {
  static const char Signature[] = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < 24 || bytes.compare(0, 8, Signature, 8) != 0 ||
      bytes.compare(12, 4, "IHDR") != 0)
    return false;
  auto big = [&bytes](size_t at) {
    unsigned long v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<long>(v);
  };
  *w = big(16);
  *h = big(20);
  return true;
}

bool Refuse(const PictureSize& sizes, long w, long h) {
  char text[96];
  const int cw = w > 99999 ? 99999 : static_cast<int>(w),
            ch = h > 99999 ? 99999 : static_cast<int>(h);
  if (SizeFits(sizes, cw, ch, text, sizeof text)) return false;
  SDL_SetError("%s", text);
  return true;
}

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

bool SizeFits(const PictureSize& s, int w, int h, char* text, size_t textSize) {
  if (w >= s.minWidth && h >= s.minHeight && w <= s.maxWidth && h <= s.maxHeight) return true;
  if (s.minWidth == s.maxWidth && s.minHeight == s.maxHeight)
    snprintf(text, textSize, "%i x %i, not %i x %i", w, h, s.minWidth, s.minHeight);
  else if (w < s.minWidth || h < s.minHeight)
    snprintf(text, textSize, "%i x %i, smaller than %i x %i", w, h, s.minWidth, s.minHeight);
  else
    snprintf(text, textSize, "%i x %i, larger than %i x %i", w, h, s.maxWidth, s.maxHeight);
  return false;
}

SDL_Surface* LoadPicture(const char* path) {
  std::string bytes, why;
  if (!ReadRegularFile(path, PictureFileLimit, &bytes, &why)) {
    SDL_SetError("%s", why.c_str());
    return nullptr;
  }
  const PictureSize sizes = UsableSize(path);
  long w = 0, h = 0;
  if (PngHeaderSize(bytes, &w, &h) && Refuse(sizes, w, h)) return nullptr;
  SDL_Surface* picture =
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!picture) return nullptr;
  if (Refuse(sizes, picture->w, picture->h)) {
    SDL_FreeSurface(picture);
    return nullptr;
  }
  return picture;
}
