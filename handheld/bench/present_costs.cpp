// Counts the desktop present for scripts/frame-costs (run under callgrind): the frame in each
// of the games' two depths, scaled into a window of a 1920x1080 desktop's format (32-bit,
// as an X server of depth 24 gives it) at every whole scale that fits there. The window's
// tables are made once per mode, as the window does; each counted frame is the copy alone.
#include <cstdio>
#include <string>

#include "desktop.h"
#include "frame_cost.h"
#include "handheld.h"

namespace {

constexpr int DesktopWidth = 1920, DesktopHeight = 1080;
constexpr int CountedFrames = 3;  // of each depth and scale

// A frame of varied pixels, so that no table entry or copy is favoured.
SDL_Surface* PatternFrame(int depth) {
  const bool is32 = depth == 32;
  SDL_Surface* frame =
      SDL_CreateRGBSurface(SDL_SWSURFACE, ScreenWidth, ScreenHeight, depth,
                           is32 ? 0xFF0000 : 0xF800, is32 ? 0xFF00 : 0x07E0, is32 ? 0xFF : 0x1F, 0);
  if (!frame) return nullptr;
  for (int y = 0; y < frame->h; ++y) {
    for (int x = 0; x < frame->w; ++x) {
      const Uint32 pixel = SDL_MapRGB(frame->format, static_cast<Uint8>(x * 7 + y),
                                      static_cast<Uint8>(y * 5), static_cast<Uint8>((x ^ y) * 3));
      Uint8* at = static_cast<Uint8*>(frame->pixels) + y * frame->pitch;
      if (is32) {
        reinterpret_cast<Uint32*>(at)[x] = pixel;
      } else {
        reinterpret_cast<Uint16*>(at)[x] = static_cast<Uint16>(pixel);
      }
    }
  }
  return frame;
}

}  // namespace

int main() {
  SDL_Surface* window = SDL_CreateRGBSurface(SDL_SWSURFACE, DesktopWidth, DesktopHeight, 32,
                                             0xFF0000, 0x00FF00, 0x0000FF, 0);
  if (!window) {
    fprintf(stderr, "frame costs: no window surface: %s\n", SDL_GetError());
    return 1;
  }
  const int largest = ScaleToFit(DesktopWidth, DesktopHeight);
  for (int depth : {32, 16}) {
    SDL_Surface* frame = PatternFrame(depth);
    if (!frame) {
      fprintf(stderr, "frame costs: no frame: %s\n", SDL_GetError());
      return 1;
    }
    const PixelConverter converter = MakePixelConverter(frame->format, window->format);
    for (int scale = 1; scale <= largest; ++scale) {
      const int x = (DesktopWidth - ScreenWidth * scale) / 2;
      const int y = (DesktopHeight - ScreenHeight * scale) / 2;
      const std::string label =
          std::to_string(depth) + "-bit frame, scale " + std::to_string(scale);
      for (int i = 0; i < CountedFrames; ++i) {
        framecost::Count(framecost::Kind::Present, label,
                         [&] { ScaleFrame(converter, frame, window, scale, x, y); });
      }
    }
    SDL_FreeSurface(frame);
  }
  SDL_FreeSurface(window);
  return 0;
}
