// A flight over a small made-up level: a 640x480 terrain of free space with two platforms
// and a rock floor, plain pictures of known colours for every sprite, a tiny font, and the
// mixer calls recorded instead of played. Each frame runs the top screen's handler.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets.h"
#include "data_files.h"
#include "explosion.h"
#include "flight.h"
#include "frame_step.h"
#include "game_state.h"
#include "handheld.h"
#include "hud.h"
#include "level.h"
#include "screen_stack.h"
#include "seams.h"

// Platform 1 and 2 of the made-up level, in terrain pixels.
constexpr int PlatformOneX = 200, PlatformTwoX = 400, PlatformTop = 300, PlatformSpan = 72;
constexpr int FloorTop = 460;  // rock from this terrain row down
constexpr int MadeUpStartX = 150, MadeUpStartY = 60;

extern std::vector<std::string> mixerCalls;  // "play rocket -1 loop", "play explode", "halt 3"
extern int nextPlayResult;                   // what the recorded PlayChannel returns

class FlightTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Runs the top screen's handler `count` times, as the frame loop would.
  void Frames(int count = 1);
  // Level start (a fresh game when currentLevel is 1), ending on the first flight frame's eve.
  void StartLevel(int level = 1);
  // Puts the truck, flying with its gear out, where this frame's fall of `vy` (gravity off) lands
  // it on the landing band of `platform` (1-based).
  void HoverOver(int platform, float vy);
  // The top screen's handler; null for an empty stack.
  static ScreenHandler Top() { return topScreen ? topScreen->handler : nullptr; }
  // The handler under the top one.
  static ScreenHandler Second() {
    return topScreen && topScreen->below ? topScreen->below->handler : nullptr;
  }
  // A 16-bit surface in the screen's format filled with `raw`.
  SDL_Surface* Surface(int w, int h, Uint32 raw);
  // Makes terrain pixel (x, y) rock.
  void Rock(int x, int y);
  Uint32 Rgb(Uint8 r, Uint8 g, Uint8 b) { return SDL_MapRGB(screen->format, r, g, b); }
  Uint32 ScreenPixel(int x, int y) { return ReadPixel(screen, x, y); }

  SDL_Surface* screen = nullptr;
  Uint32 rockPixel = 0;
  std::vector<SDL_Surface*> owned;  // freed at the end
  std::vector<BitmapFont*> fonts;
};
