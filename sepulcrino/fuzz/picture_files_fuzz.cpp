// Fuzzes sepulcrino's picture reading: byte 0 picks the picture (its sizes and colour key),
// the rest is its file. What the reader takes is keyed and blitted to a screen-format surface
// as the game draws it.
#include <SDL/SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "assets.h"
#include "handheld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const ImageFile& image = imageFiles()[data[0] % imageFiles().size()];
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string problem;
  SDL_Surface* picture = decodeImage(image, bytes, &problem);
  if (!picture) {
    if (problem.empty()) __builtin_trap();  // a refusal always has its reason
    return 0;
  }
  if (image.colourKey >= 0) SDL_SetColorKey(picture, SDL_SRCCOLORKEY, image.colourKey);
  static SDL_Surface* target = SDL_CreateRGBSurface(SDL_SWSURFACE, ScreenWidth, ScreenHeight, 32,
                                                    0xff0000, 0x00ff00, 0x0000ff, 0);
  SDL_Rect at = {100, 20, 0, 0};
  SDL_BlitSurface(picture, nullptr, target, &at);
  SDL_FreeSurface(picture);
  return 0;
}
