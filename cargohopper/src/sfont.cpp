// Scanning font images and drawing text with them.
#include "sfont.h"

#include <cstdio>
#include <cstdlib>

#include "handheld.h"
#include "seams.h"
#include "surfaces.h"

namespace {

// The program's own assertion: active in every build, unlike assert().
void Require(bool condition, const char* text, const char* function) {
  if (condition) return;
  fprintf(stderr, "sfont: %s: Assertion `%s' failed.\n", function, text);
  fflush(nullptr);
  abort();
}

// The marker scan of the top row, as the font keeps it.
int ScanMarkers(SDL_Surface* image, BitmapFont* font) {
  const Uint32 marker = SDL_MapRGB(image->format, 255, 0, 255);
  int runs = 0;
  int x = 0;
  while (x < image->w) {
    if (GetPixel(image, x, 0) != marker) {
      ++x;
      continue;
    }
    if (runs == MaxMarkerRuns) return -1;  // more runs than the table holds
    font->markerEdges[2 * runs] = x;
    while (x < image->w && GetPixel(image, x, 0) == marker) ++x;
    font->markerEdges[2 * runs + 1] = x;
    ++runs;
    ++x;  // the pixel that ended the run is not tested again
  }
  font->scanEnd = x - 1;
  return runs;
}

// Glyph index of character c, or -1 when the font draws nothing for it.
int GlyphOf(const BitmapFont* font, unsigned char c) {
  if (c <= 32) return -1;
  const int glyph = c - 33;
  if (2 * glyph + 1 > font->scanEnd) return -1;
  if (glyph + 1 >= font->runCount) return -1;  // its closing run is not in the image
  return glyph;
}

int SpaceAdvance(const BitmapFont* font) { return font->markerEdges[2] - font->markerEdges[1]; }

int Advance(const BitmapFont* font, unsigned char c) {
  const int glyph = GlyphOf(font, c);
  if (glyph < 0) return SpaceAdvance(font);
  return font->markerEdges[2 * glyph + 2] - font->markerEdges[2 * glyph + 1];
}

}  // namespace

Uint32 GetPixel(SDL_Surface* surface, int x, int y) {
  Require(x >= 0, "X>=0", "GetPixel");
  Require(x < surface->w, "X<Surface->w", "GetPixel");
  const SDL_PixelFormat* f = surface->format;
  switch (f->BytesPerPixel) {
    case 1:
    case 2:
    case 4: return PixelValue(surface, x, y);
    case 3: {
      // The colour's bytes where the shifts put them, mapped again.
      const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 3;
      return SDL_MapRGB(surface->format, p[f->Rshift / 8], p[f->Gshift / 8], p[f->Bshift / 8]);
    }
    default: return 0xffffffffu;
  }
}

BitmapFont* OpenBitmapFont(SDL_Surface* image) {
  if (!image || image->w <= 0 || image->h < 2) return nullptr;
  BitmapFont* font = static_cast<BitmapFont*>(calloc(1, sizeof(BitmapFont)));
  if (!font) return nullptr;
  font->image = image;
  // An image whose pixels cannot be reached is no font.
  if (LockSurface(image) != 0) {
    free(font);
    return nullptr;
  }
  if (!image->pixels) {
    SDL_UnlockSurface(image);
    free(font);
    return nullptr;
  }
  font->runCount = ScanMarkers(image, font);
  const Uint32 key = GetPixel(image, 0, image->h - 1);
  SDL_UnlockSurface(image);
  if (font->runCount < 2) {
    free(font);
    return nullptr;
  }
  SDL_SetColorKey(image, SDL_SRCCOLORKEY, key);
  return font;
}

void PutText(SDL_Surface* dst, const BitmapFont* font, int x, int y, const char* text) {
  if (!text) return;
  const Sint32* e = font->markerEdges;
  const Uint16 height = static_cast<Uint16>(font->image->h - 1);
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c && x <= dst->w;
       ++c) {
    const int glyph = GlyphOf(font, *c);
    if (glyph < 0) {
      x += SpaceAdvance(font);
      continue;
    }
    const int sourceX = (e[2 * glyph] + e[2 * glyph + 1]) / 2;
    const int sourceWidth = (e[2 * glyph + 2] + e[2 * glyph + 3]) / 2 - sourceX;
    const float runHalf = static_cast<float>(e[2 * glyph + 1] - e[2 * glyph]) * -0.5f;
    SDL_Rect source = {static_cast<Sint16>(sourceX), 1, static_cast<Uint16>(sourceWidth), height};
    SDL_Rect target = {static_cast<Sint16>(static_cast<int>(static_cast<float>(x) + runHalf)),
                       static_cast<Sint16>(y), static_cast<Uint16>(sourceWidth), height};
    SDL_BlitSurface(font->image, &source, dst, &target);
    x += e[2 * glyph + 2] - e[2 * glyph + 1];
  }
}

int MeasureText(const BitmapFont* font, const char* text) {
  if (!text) return 0;
  int width = 0;
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c) {
    width += Advance(font, *c);
  }
  return width;
}

void PutTextCentred(SDL_Surface* dst, const BitmapFont* font, int y, const char* text) {
  PutText(dst, font, dst->w / 2 - MeasureText(font, text) / 2, y, text);
}
