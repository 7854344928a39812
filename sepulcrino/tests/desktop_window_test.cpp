// sepulcrino in a real desktop window (X11 under a 1920x1080 Xvfb): three times the
// handheld's screen by default, full screen and back on F11, every pixel the frame's.
#include "game_fixture.h"
#include "harness.h"

TEST_F(SepulcrinoTest, TheWindowShowsTheFrameScaledAndF11TogglesFullScreen) {
  ASSERT_EQ(startSepulcrino(), StartResult::Ready);
  runFrame();
  for (const WindowLook& look : {ScaledWindow, FullScreenLook, ScaledWindow}) {
    SCOPED_TRACE(Describe(look));
    EXPECT_EQ(Describe(CurrentWindowLook()), Describe(look));
    EXPECT_EQ(screen->w, ScreenWidth) << "the game still draws the handheld's screen";
    EXPECT_EQ(MismatchesShown(screen), 0);
    // F11 through the game's own event pass; the title must not take it as a key.
    const GameState before = gameState;
    PushKeyEvent(SDLK_F11, true);
    PushKeyEvent(SDLK_F11, false);
    runFrame();
    EXPECT_EQ(gameState, before);
  }
}
