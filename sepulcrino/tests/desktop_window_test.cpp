// sepulcrino in a real desktop window (X11 under a 1920x1080 Xvfb): three times the
// handheld's screen by default, full screen and back on F11, every pixel the frame's.
#include "game_fixture.h"

TEST_F(SepulcrinoTest, TheWindowShowsTheFrameScaledAndF11TogglesFullScreen) {
  ASSERT_EQ(startSepulcrino(), StartResult::Ready);
  runFrame();
  const struct {
    bool fullScreen;
    int scale, width, height;
  } looks[] = {{false, 3, 960, 720}, {true, 4, 1920, 1080}, {false, 3, 960, 720}};
  for (const auto& look : looks) {
    SCOPED_TRACE(look.fullScreen ? "full screen" : "window");
    const WindowLayout layout = CurrentWindowLayout();
    EXPECT_EQ(layout.fullScreen, look.fullScreen);
    EXPECT_EQ(layout.scale, look.scale);
    EXPECT_EQ(SDL_GetVideoSurface()->w, look.width);
    EXPECT_EQ(SDL_GetVideoSurface()->h, look.height);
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
