// The one line about a window larger than the display.
#include "oversize_note.h"

#include <cstdio>

#include "handheld.h"

std::string OversizeNote(int scale, int displayWidth, int displayHeight) {
  if (displayWidth <= 0 || displayHeight <= 0) return {};  // size unknown
  const int width = ScreenWidth * scale, height = ScreenHeight * scale;
  if (width <= displayWidth && height <= displayHeight) return {};
  char line[160];
  snprintf(line, sizeof line, "scale %d: the %dx%d window is larger than the %dx%d display", scale,
           width, height, displayWidth, displayHeight);
  return line;
}
