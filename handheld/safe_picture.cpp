// Reading a picture only when it is a PNG file of a size the game can use.
#include "safe_picture.h"

#include <SDL/SDL_image.h>

#include <cstdio>

namespace {

bool Refuse(const PictureSize& sizes, long w, long h) {
  char text[96];
  const int cw = w > 99999 ? 99999 : static_cast<int>(w),
            ch = h > 99999 ? 99999 : static_cast<int>(h);
  if (SizeFits(sizes, cw, ch, text, sizeof text)) return false;
  SDL_SetError("%s", text);
  return true;
}

}  // namespace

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

SDL_Surface* DecodePngPicture(const std::string& bytes, const PictureSize& sizes) {
  long w = 0, h = 0;
  if (!PngHeaderSize(bytes, &w, &h)) {
    SDL_SetError("not a PNG picture");
    return nullptr;
  }
  if (Refuse(sizes, w, h)) return nullptr;
  SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* picture = IMG_LoadPNG_RW(memory);
  SDL_RWclose(memory);
  if (!picture) return nullptr;
  if (Refuse(sizes, picture->w, picture->h)) {
    SDL_FreeSurface(picture);
    return nullptr;
  }
  return picture;
}

SDL_Surface* ReadPngPicture(const char* path, const PictureSize& sizes, FileCheck* check) {
  std::string bytes, why;
  if (!ReadWholeFile(path, PictureFileLimit, &bytes, &why, check)) {
    SDL_SetError("%s", why.c_str());
    return nullptr;
  }
  return DecodePngPicture(bytes, sizes);
}
