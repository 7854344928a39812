// cargohopper in a real desktop window (X11 under a 1920x1080 Xvfb): three times the
// handheld's screen by default, full screen and back on F11, every pixel the frame's, and
// the game's name as the window's title.
#include <gtest/gtest.h>

#include "desktop.h"
#include "frame_loop.h"
#include "handheld.h"
#include "harness.h"
#include "startup.h"

TEST(CargohopperWindow, TheWindowShowsTheFrameScaledAndF11TogglesFullScreen) {
  char name[] = "cargohopper";
  char* argv[] = {name, nullptr};
  TakeDesktopOptions(1, argv, "Cargohopper");
  ASSERT_EQ(StartCargohopper(), 0);
  char* title = nullptr;
  SDL_WM_GetCaption(&title, nullptr);
  EXPECT_STREQ(title, "Cargohopper");
  BeginFrameLoop();
  // The splash picture fades in: compare a frame with something on it.
  for (int frame = 0; frame < 100 && ReadRgb(gameScreen, 160, 120) == Rgb{}; ++frame) {
    ASSERT_TRUE(RunOneFrame());
  }
  ASSERT_FALSE(ReadRgb(gameScreen, 160, 120) == Rgb{});
  for (const WindowLook& look : {ScaledWindow, FullScreenLook, ScaledWindow}) {
    SCOPED_TRACE(Describe(look));
    EXPECT_EQ(Describe(CurrentWindowLook()), Describe(look));
    EXPECT_EQ(MismatchesShown(gameScreen), 0);
    // F11 through the frame loop's event pass: never the stick press.
    PushKeyEvent(SDLK_F11, true);
    ASSERT_TRUE(RunOneFrame());
    EXPECT_EQ(padState[ENTER], 0);
    PushKeyEvent(SDLK_F11, false);
    ASSERT_TRUE(RunOneFrame());
  }
  SDL_Quit();
}

TEST(CargohopperWindow, ScaleFromTheCommandLineOutranksTheEnvironment) {
  setenv(ScaleVariable, "4", 1);
  char name[] = "cargohopper", option[] = "--scale", two[] = "2";
  char* argv[] = {name, option, two, nullptr};
  TakeDesktopOptions(3, argv, "Cargohopper");
  ASSERT_EQ(StartCargohopper(), 0);
  EXPECT_EQ(CurrentWindowLayout().scale, 2);
  EXPECT_EQ(SDL_GetVideoSurface()->w, 640);
  unsetenv(ScaleVariable);
  SDL_Quit();
}
