// Fuzzes the font scanner and text drawing with font images made from the input: byte 0
// picks the depth (8-bit palette or 16-bit), bytes 1-2 the width (0 to 1023), byte 3 the
// height (0 to 15), the rest are the pixels (repeated when short).
#include <SDL/SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "sfont.h"

namespace {

constexpr size_t HeaderBytes = 4;

SDL_Surface* MakeImage(const uint8_t* data, size_t size) {
  const bool palette = data[0] & 1;
  const int width = data[1] | (data[2] & 3) << 8;
  const int height = data[3] & 15;
  SDL_Surface* image =
      palette ? SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 8, 0, 0, 0, 0)
              : SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 16, 0xF800, 0x07E0, 0x001F, 0);
  if (!image) return nullptr;
  if (palette) {
    // Index 1 is magenta, the others spread over the colour cube.
    SDL_Color colours[256];
    for (int i = 0; i < 256; ++i) {
      colours[i] = {static_cast<Uint8>(i * 37), static_cast<Uint8>(i * 91),
                    static_cast<Uint8>(i * 13), 0};
    }
    colours[1] = {255, 0, 255, 0};
    SDL_SetColors(image, colours, 0, 256);
  }
  const uint8_t* pixels = data + HeaderBytes;
  const size_t pixelBytes = size - HeaderBytes;
  Uint8* row = static_cast<Uint8*>(image->pixels);
  size_t next = 0;
  for (int y = 0; y < height; ++y, row += image->pitch) {
    for (int x = 0; x < width * image->format->BytesPerPixel; ++x) {
      row[x] = pixelBytes ? pixels[next++ % pixelBytes] : 0;
    }
  }
  return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < HeaderBytes) return 0;
  SDL_Surface* image = MakeImage(data, size);
  if (!image) return 0;
  BitmapFont* font = OpenBitmapFont(image);
  if (font) {
    SDL_Surface* dst = SDL_CreateRGBSurface(SDL_SWSURFACE, 64, 16, 16, 0xF800, 0x07E0, 0x001F, 0);
    char text[256];
    for (int i = 0; i < 255; ++i) text[i] = static_cast<char>(i + 1);
    text[255] = 0;
    const int width = MeasureText(font, text);
    if (width < 0) abort();  // advances are never negative: edges only grow
    PutText(dst, font, 0, 0, text);
    PutText(dst, font, -40, 3, text + 200);
    PutTextCentred(dst, font, 5, text + 32);
    SDL_FreeSurface(dst);
    free(font);
  }
  SDL_FreeSurface(image);
  return 0;
}
