// blockdrop in a real desktop window (X11 under a 1920x1080 Xvfb): it asks for full screen
// and gets it, F11 gives the window at three times the handheld's screen, and every pixel
// shown is the frame's.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "handheld.h"
#include "harness.h"

TEST(BlockdropWindow, StartsFullScreenF11GivesTheScaledWindowAndBothShowTheFrame) {
  systemSeam.exec = [](const char*, const char*) {};
  ASSERT_EQ(Init(), 1) << SDL_GetError();
  InitStick(0);
  Start();
  DrawSet(0);
  for (const WindowLook& look : {FullScreenLook, ScaledWindow, FullScreenLook}) {
    SCOPED_TRACE(Describe(look));
    EXPECT_EQ(Describe(CurrentWindowLook()), Describe(look));
    EXPECT_EQ(MismatchesShown(screen), 0);
    // F11 through the game's event handling: no pad flag is set by it.
    TakeAndHandle(KeyEvent(SDLK_F11, true));
    TakeAndHandle(KeyEvent(SDLK_F11, false));
    EXPECT_EQ(isENTERkey, 0);
  }
  SDL_Quit();
}
