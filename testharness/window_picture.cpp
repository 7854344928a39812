// What an X server shows of a game, read with xwd, and its comparison with the game's frame.
#include <SDL/SDL_syswm.h>

#include <cstdio>
#include <string>

#include "desktop.h"
#include "handheld.h"
#include "harness.h"

namespace {

Uint32 BigEndian32(const unsigned char* p) {
  return Uint32(p[0]) << 24 | Uint32(p[1]) << 16 | Uint32(p[2]) << 8 | p[3];
}

int LowestBit(Uint32 mask) {
  int shift = 0;
  while (mask && !((mask >> shift) & 1)) ++shift;
  return shift;
}

// An XWD file of a true-colour window: a big-endian header, the window's name, the colour
// map, then the rows.
RgbImage ParseXwd(const std::string& d) {
  if (d.size() < 100) return {};
  const auto* bytes = reinterpret_cast<const unsigned char*>(d.data());
  Uint32 h[25];
  for (int i = 0; i < 25; ++i) h[i] = BigEndian32(bytes + 4 * i);
  const Uint32 headerSize = h[0], width = h[4], height = h[5], byteOrder = h[7],
               bitsPerPixel = h[11], bytesPerLine = h[12], masks[3] = {h[14], h[15], h[16]},
               colours = h[19];
  const size_t start = headerSize + size_t(colours) * 12;
  // Pixels of a depth-24 screen lie in 4 bytes; xwd names them 32 or, for the root window
  // while sdl12-compat shows a full screen, 24 bits.
  int pixelBytes = int(bitsPerPixel / 8);
  if (bitsPerPixel == 24 && bytesPerLine >= width * 4) pixelBytes = 4;
  if ((pixelBytes != 4 && pixelBytes != 2) || start + size_t(height) * bytesPerLine > d.size())
    return {};
  RgbImage picture(static_cast<int>(width), static_cast<int>(height));
  for (Uint32 y = 0; y < height; ++y) {
    for (Uint32 x = 0; x < width; ++x) {
      const unsigned char* p = bytes + start + y * bytesPerLine + x * pixelBytes;
      Uint32 value = 0;
      for (int i = 0; i < pixelBytes; ++i) {
        value |= Uint32(p[i]) << (byteOrder == 0 ? 8 * i : 8 * (pixelBytes - 1 - i));
      }
      Uint8 channel[3];
      for (int c = 0; c < 3; ++c) {
        const Uint32 raw = (value & masks[c]) >> LowestBit(masks[c]);
        const Uint32 top = masks[c] >> LowestBit(masks[c]);
        channel[c] = Uint8(top == 255 ? raw : raw * 255 / (top ? top : 1));
      }
      picture.at(int(x), int(y)) = Rgb{channel[0], channel[1], channel[2]};
    }
  }
  return picture;
}

}  // namespace

RgbImage ShownPicture(bool wholeScreen) {
  std::string command = "xwd -silent ";
  if (wholeScreen) {
    command += "-root";
  } else {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) != 1) return {};
    command += "-id " + std::to_string(info.info.x11.window);
  }
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string data;
  char buffer[65536];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) data.append(buffer, got);
  pclose(pipe);
  return ParseXwd(data);
}

int ScaledMismatches(const RgbImage& shown, SDL_Surface* frame, int scale, int x, int y) {
  if (shown.width == 0) return -1;
  int wrong = 0;
  for (int sy = 0; sy < shown.height; ++sy) {
    for (int sx = 0; sx < shown.width; ++sx) {
      const int fx = sx - x, fy = sy - y;
      const bool inside = fx >= 0 && fy >= 0 && fx < frame->w * scale && fy < frame->h * scale;
      const Rgb expected = inside ? ReadRgb(frame, fx / scale, fy / scale) : Rgb{};
      if (!(shown.at(sx, sy) == expected)) ++wrong;
    }
  }
  return wrong;
}

int MismatchesShown(SDL_Surface* frame) {
  // The X server maps a new window or mode in its own time: look until it shows the frame.
  const Uint32 deadline = SDL_GetTicks() + 10000;
  int wrong = -1;
  do {
    PresentScreen(frame);
    const WindowLayout at = CurrentWindowLayout();
    wrong = ScaledMismatches(ShownPicture(at.fullScreen), frame, at.scale, at.x, at.y);
    if (wrong == 0) return 0;
    SDL_Delay(50);
  } while (SDL_GetTicks() < deadline);
  return wrong;
}

WindowLook CurrentWindowLook() {
  const WindowLayout layout = CurrentWindowLayout();
  const SDL_Surface* video = SDL_GetVideoSurface();
  return {layout.fullScreen, layout.scale, video ? video->w : 0, video ? video->h : 0};
}

std::string Describe(const WindowLook& look) {
  return std::string(look.fullScreen ? "full screen" : "window") + " at scale " +
         std::to_string(look.scale) + ", " + std::to_string(look.width) + "x" +
         std::to_string(look.height);
}
