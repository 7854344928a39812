// The frame screens in a started game: splash timing and fades, the menu's repeat, wrap and
// order of action, the countdown by the clock, the pause's exits and the closing picture.
#include "frame_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "asset_files.h"
#include "end_screens.h"
#include "flight.h"
#include "game_assets.h"
#include "game_fixture.h"
#include "game_state.h"
#include "level.h"
#include "moving_objects.h"
#include "seams.h"

namespace {

// The stack as LoadGameAssets leaves it, with the screen state at its start values.
void RestartScreens() {
  // Screens are pushed from last to first, since the top one runs first. The alpha calls drop
  // SDL_SRCALPHA as well as setting 255, so a fade from an earlier case can't leak into the next
  // one. menuSelection is not touched: it keeps its value across a restart.
  EmptyScreenStack();
  PushScreen(OutroSetupScreen);
  PushScreen(MenuScreen);
  PushScreen(SplashTwoScreen);
  PushScreen(SplashOneScreen);
  splashFrame = 0;
  SDL_SetAlpha(splashTwoImage, 0, 255);
  SDL_SetAlpha(menuBackground, 0, 255);
  BeginFrameLoop();
}

// Each channel is held to the tolerance by itself: with 8, colours that differ by 8 in red, green
// and blue at once still count as the same.
bool SameColour(const Rgb& a, const Rgb& b, int tolerance) {
  return abs(a.r - b.r) <= tolerance && abs(a.g - b.g) <= tolerance && abs(a.b - b.b) <= tolerance;
}

// Whether the screen shows `picture` at a spread of points (full-screen pictures).
bool ScreenShows(SDL_Surface* picture, int tolerance = 0) {
  // The steps of 37 rows and 41 columns sample the picture instead of comparing all of it, so a
  // small local difference can slip through. The picture must be at least as large as the screen,
  // because the same coordinates are read from both.
  for (int y = 5; y < ScreenHeight; y += 37) {
    for (int x = 3; x < ScreenWidth; x += 41) {
      if (!SameColour(ReadRgb(gameScreen, x, y), ReadRgb(picture, x, y), tolerance)) return false;
    }
  }
  return true;
}

// Stands in for the delay without moving fakeTicks, so a test that installs it has to advance the
// clock itself.
void NoWait(Uint32) {}

// A black surface in the screen's format with `pictures` blitted at (0, 0), each with the
// alpha it carries: a splash or menu frame the plain way.
SDL_Surface* BlackWith(std::initializer_list<SDL_Surface*> pictures) {
  // Taking depth and masks from the screen lets a caller compare raw pixels with no conversion.
  // The caller owns the returned surface and must free it.
  const SDL_PixelFormat* f = gameScreen->format;
  SDL_Surface* drawn = SDL_CreateRGBSurface(SDL_SWSURFACE, ScreenWidth, ScreenHeight,
                                            f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, 0);
  SDL_FillRect(drawn, nullptr, 0);
  // The order of the list matters: a later picture is blended over the earlier ones, so the one
  // fading in has to come last.
  for (SDL_Surface* picture : pictures) SDL_BlitSurface(picture, nullptr, drawn, nullptr);
  return drawn;
}

}  // namespace

// Follows the `below` links from the top down, and the null after the fourth record shows that
// nothing else lies underneath.
TEST_F(CargohopperGame, StartsWithTheFourScreensInTheirOrder) {
  const ScreenHandler expected[] = {SplashOneScreen, SplashTwoScreen, MenuScreen, OutroSetupScreen};
  ScreenRecord* record = topScreen;
  for (ScreenHandler handler : expected) {
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->handler, handler);
    record = record->below;
  }
  EXPECT_EQ(record, nullptr);
}

TEST_F(CargohopperGame, SplashesLastEightyFiveFramesUnlessStartCutsThemShort) {
  const struct {
    const char* what;
    int pressInOne, pressInTwo;  // frame of the splash in which START is pressed; -1 none
    bool holdFromOne;            // START stays held after splash one's press
    int framesOne, framesTwo;
    int menuAlpha;  // alpha left on the menu background; -1 when it was never faded
  } cases[] = {
      {"no button", -1, -1, false, 85, 85, 250},
      {"START held from splash one's first frame counts once", 0, -1, true, 1, 85, 250},
      {"START in splash two's fade", 0, 70, false, 1, 71, 110},
      {"START before splash two's fade", 0, 30, false, 1, 31, -1},
      {"START in splash one's fade", 62, 59, false, 63, 60, -1},
  };
  // A press is queued before the frame it belongs to, so START in frame n gives n + 1 frames: 70
  // gives 71, and 59 gives 60. Without a press, frames 0 to 84 make 85.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RestartScreens();
    // Runs one splash until it leaves the top of the stack and returns its frame count. The limit
    // of 200 turns a splash that never ends into a failed count instead of a hang.
    auto runSplash = [](ScreenHandler splash, int pressAt, bool hold) {
      int frames = 0;
      while (OnTop(splash) && frames < 200) {
        if (frames == pressAt) PressPad(START);
        if (frames == pressAt + 1 && !hold) ReleasePad(START);
        Frame();
        ++frames;
      }
      return frames;
    };
    EXPECT_EQ(runSplash(SplashOneScreen, c.pressInOne, c.holdFromOne), c.framesOne);
    // Both splashes count in the same splashFrame, so the first must set it back to 0 or the
    // second would start partway through its own run.
    EXPECT_EQ(splashFrame, 0);
    EXPECT_EQ(runSplash(SplashTwoScreen, c.pressInTwo, false), c.framesTwo);
    EXPECT_EQ(splashFrame, 0);
    EXPECT_TRUE(OnTop(MenuScreen));
    EXPECT_EQ(splashTwoImage->format->alpha, 255) << "splash two undoes splash one's fade";
    // The fade starts at frame 60. A press in frame 30 or 59 ends splash two before that, so the
    // background still has the plain state RestartScreens gave it, without SDL_SRCALPHA.
    if (c.menuAlpha < 0) {
      EXPECT_FALSE(menuBackground->flags & SDL_SRCALPHA);
    } else {
      EXPECT_TRUE(menuBackground->flags & SDL_SRCALPHA);
      // Alpha grows by 10 a frame from 10 at frame 60: frame 70 gives (70 - 59) * 10 = 110, and
      // the last frame, 84, gives 250. It never gets to 255 in the splash.
      EXPECT_EQ(menuBackground->format->alpha, c.menuAlpha);
    }
    // A splash that ends on the very frame of the press leaves its loop before the release is due,
    // so START is let go here.
    ReleasePad(START);
  }
}

// Every splash and menu frame shows, pixel for pixel, its pictures blitted over a cleared
// screen, whatever the screen held before; the menu's alpha is the one the splashes left.
TEST_F(CargohopperGame, SplashAndMenuFramesShowTheirPicturesOverBlackExactly) {
  const struct {
    const char* what;
    int pressInTwo;  // frame of splash two in which START is pressed; -1 none
  } cases[] = {{"full fade: alpha 250", -1}, {"cut in the fade: alpha 110", 70}, {"opaque", 30}};
  // Magenta is painted over the whole screen before each frame, so a pixel the frame fails to
  // clear or draw shows up as a mismatch.
  const Uint32 leftover = SDL_MapRGB(gameScreen->format, 255, 0, 255);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RestartScreens();
    int mismatches = 0, frames = 0, menuFrames = 0;
    while (frames < 300 && !OnTop(OutroSetupScreen)) {
      // The pictures and the fading state are picked before Frame(), which may advance splashFrame
      // or pop the screen and would make them describe the following frame.
      SDL_Surface* first = OnTop(SplashOneScreen) ? splashOneImage : splashTwoImage;
      SDL_Surface* second = OnTop(SplashOneScreen) ? splashTwoImage : menuBackground;
      const bool splash = OnTop(SplashOneScreen) || OnTop(SplashTwoScreen);
      const bool fading = splash && splashFrame >= 60;
      if (OnTop(SplashTwoScreen) && splashFrame == c.pressInTwo) PressPad(START);
      SDL_FillRect(gameScreen, nullptr, leftover);
      Frame();
      ReleasePad(START);
      ++frames;
      // Built after Frame() on purpose: the pictures now carry the alpha that this frame set, and
      // the blits here use it too.
      SDL_Surface* expected = !splash  ? BlackWith({menuBackground})
                              : fading ? BlackWith({first, second})
                                       : BlackWith({first});
      if (!splash) {
        // The brackets sit one pixel above their entry: selections 0, 1 and 2 give y 69, 119 and
        // 169 beside text at 70, 120 and 170. The selection is read rather than assumed, because
        // from the second case on the menu opens with "Quit" still selected.
        const int y = 69 + 50 * menuSelection;
        PutText(expected, bigFont, 20, y, "[");
        PutText(expected, bigFont, 285, y, "]");
        PutTextCentred(expected, bigFont, 70, "Start Game");
        PutTextCentred(expected, bigFont, 120, "Scores");
        PutTextCentred(expected, bigFont, 170, "Quit");
        // This comes after the expected picture is built, so the change applies to the next frame.
        // That fourth frame still draws the menu in full and pops it, hence the count of 4 below.
        if (++menuFrames == 3) {  // a few menu frames, then "Quit"
          menuSelection = 2;
          PressPad(A);
        }
      }
      if (RawPixels(gameScreen) != RawPixels(expected)) ++mismatches;
      SDL_FreeSurface(expected);
    }
    EXPECT_TRUE(OnTop(OutroSetupScreen));
    EXPECT_EQ(menuFrames, 4);
    EXPECT_EQ(mismatches, 0);
    ReleasePad(A);
  }
}

TEST_F(CargohopperGame, SplashShowsItsPictureThenFadesTheNextIn) {
  Frames(60);  // frames 0 to 59: the first picture alone
  EXPECT_TRUE(ScreenShows(splashOneImage));
  EXPECT_EQ(splashFrame, 60);
  // At alpha 240 the first picture still contributes 15/255 of each channel, at most 15 levels.
  // The tolerance of 24 below covers that plus rounding.
  Frames(24);  // frame 83: alpha 240
  EXPECT_FALSE(ScreenShows(splashOneImage, 8));
  EXPECT_TRUE(ScreenShows(splashTwoImage, 24));
  // Frame 84, the 85th, is the last of splash one and hands over to splash two.
  Frame();
  EXPECT_TRUE(OnTop(SplashTwoScreen));
  Frame();  // splash two's own picture, opaque again
  EXPECT_TRUE(ScreenShows(splashTwoImage));
}

TEST_F(CargohopperGame, HeldDirectionMovesTheSelectionEveryNinthFrameAndWraps) {
  const struct {
    int direction;
    Uint8 start;
    std::vector<int> movesAt;       // frames in which the selection changed
    std::vector<Uint8> selections;  // the selection after each move
  } cases[] = {
      {DOWN, 0, {0, 9, 18}, {1, 2, 0}},
      {UP, 0, {0, 9, 18}, {2, 1, 0}},
      {DOWN, 2, {0, 9, 18}, {0, 1, 2}},
  };
  // Moves come at frames 0, 9 and 18. The next would be at 27, past the 25 frames run here, so
  // three moves are expected per case.
  SkipSplashes();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction == UP ? "UP" : "DOWN");
    menuSelection = c.start;
    menuRepeatDelay = 0;
    // The previous case never releases its direction. Beginning the loop anew clears it, otherwise
    // UP and DOWN would both be held in the second case.
    BeginFrameLoop();
    PressPad(c.direction);
    std::vector<int> movesAt;
    std::vector<Uint8> selections;
    for (int frame = 0; frame < 25; ++frame) {
      const Uint8 before = menuSelection;
      Frame();
      if (menuSelection != before) {
        movesAt.push_back(frame);
        selections.push_back(menuSelection);
      }
    }
    EXPECT_EQ(movesAt, c.movesAt);
    EXPECT_EQ(selections, c.selections);
    EXPECT_TRUE(OnTop(MenuScreen));
  }
}

// The repeat delay belongs to a held direction. If it survived the release, the second press would
// be held back by what was left of the nine frames.
TEST_F(CargohopperGame, ReleasingTheDirectionLetsTheNextPressMoveAtOnce) {
  SkipSplashes();
  PressForOneFrame(DOWN);
  EXPECT_EQ(menuSelection, 1);
  Frame();  // the release is taken; the repeat delay is dropped
  EXPECT_EQ(menuRepeatDelay, 0);
  PressForOneFrame(DOWN);
  EXPECT_EQ(menuSelection, 2);
}

TEST_F(CargohopperGame, FaceButtonActsOnTheSelectionFromBeforeTheFramesMove) {
  const struct {
    Uint8 selection;
    int button, direction;
    ScreenHandler top;
    Uint8 selectionAfter;
  } cases[] = {
      {2, A, UP, OutroSetupScreen, 1},  // "Quit" pops the menu
      {2, START, DOWN, OutroSetupScreen, 0}, {1, B, DOWN, ScoresSetupScreen, 2},  // "Scores"
      {1, Y, UP, ScoresSetupScreen, 0},      {1, X, DOWN, ScoresSetupScreen, 2},
  };
  // In the first row, moving first would turn 2 into 1 and A would open the scores instead of
  // quitting. Both effects show after one frame: the screen chosen by the old selection and the
  // selection already moved.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.selection));
    EmptyScreenStack();
    PushScreen(OutroSetupScreen);
    PushScreen(MenuScreen);
    menuSelection = c.selection;
    menuRepeatDelay = 0;
    BeginFrameLoop();
    PressPad(c.button);
    PressPad(c.direction);
    Frame();
    EXPECT_TRUE(OnTop(c.top));
    EXPECT_EQ(menuSelection, c.selectionAfter);
    EXPECT_EQ(padState[c.button], 1) << "the menu does not consume the face button";
  }
}

TEST_F(CargohopperGame, StartGameRunsTheCountdownOverTheLevelStart) {
  SkipSplashes();
  PressForOneFrame(A);
  ASSERT_TRUE(OnTop(CountdownSetupScreen));
  // The countdown lies on top of the level start, so it runs first and uncovers the level start
  // when it pops itself.
  EXPECT_EQ(topScreen->below->handler, LevelStartScreen);
  EXPECT_EQ(topScreen->below->below->handler, MenuScreen);
  EXPECT_EQ(currentLevel, 1);
}

TEST_F(CargohopperGameInDataCopy, StartGameWithABrokenLevelKeepsTheMenuAndSaysSoOnce) {
  SkipSplashes();
  std::filesystem::remove("data/level001/data.txt");
  testing::internal::CaptureStderr();
  // Holding A is what makes the count of one error line meaningful: were the press not consumed,
  // the second and third frames would try the load again and print again.
  PressPad(A);  // held through three frames
  Frames(3);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(OnTop(MenuScreen));
  EXPECT_EQ(StackDepth(), 2);
  EXPECT_EQ(padState[A], 0) << "the press is consumed";
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_NE(errors.find("data/level001/"), std::string::npos) << errors;
}

TEST_F(CargohopperGame, CountdownStepsByTheClockNotByFrames) {
  systemSeam.delay = NoWait;  // frames take no time: only the clock moves the count
  SkipSplashes();
  PushScreen(CountdownSetupScreen);
  const Uint32 start = fakeTicks;
  Frame();
  ASSERT_TRUE(OnTop(CountdownScreen));
  EXPECT_EQ(countdownTicks, start);
  const struct {
    Uint32 after;  // ms after the set-up frame
    int value;     // 0: the countdown has popped itself
  } steps[] = {{0, 3}, {1000, 3}, {1001, 2}, {1001, 2}, {2001, 2}, {2002, 1}, {3002, 1}, {3003, 0}};
  // A digit changes when more than 1000 ms have passed since the last change, and the time is then
  // counted from that frame. After the step at 1001, 2001 is exactly 1000 ms later and still shows
  // 2, and 2002 shows 1. The repeated 1001 checks that a second frame at the same time does not
  // step again.
  for (const auto& step : steps) {
    fakeTicks = start + step.after;
    Frame();
    if (step.value == 0) {
      EXPECT_TRUE(OnTop(MenuScreen)) << step.after;
      EXPECT_EQ(countdownValue, 3) << "set back for the next level";
    } else {
      EXPECT_TRUE(OnTop(CountdownScreen)) << step.after;
      EXPECT_EQ(countdownValue, step.value) << step.after;
    }
  }
}

TEST_F(CargohopperGame, CountdownLastsJustOverThreeSecondsOfFrames) {
  SkipSplashes();
  PushScreen(CountdownSetupScreen);
  Frame();
  int frames = 0;
  while (OnTop(CountdownScreen) && frames < 200) {
    Frame();
    ++frames;
  }
  // After 25 frames exactly 1000 ms have passed, which is not yet enough. The 26th frame changes
  // the digit, and 3 * 26 = 78.
  EXPECT_EQ(frames, 78);  // 26 frames of each digit: 26 x 40 ms is the first past 1000 ms
}

TEST_F(CargohopperGame, PauseLeavesByStartOrAbandonsTheGameByX) {
  const struct {
    std::vector<int> pressed;
    ScreenHandler top;
    int depth;
    int level;
  } cases[] = {
      {{}, PauseScreen, 4, 3},
      {{START}, FlightScreen, 3, 3},
      {{X}, MenuScreen, 2, 1},
      {{START, X}, OutroSetupScreen, 1, 1},  // pause, flight and menu in one frame
  };
  truck = NewMovingObject(truckRightImage, 150, 100);
  // START pops one screen and X pops two and sets the level back to 1. Pressed together both act,
  // so three of the four screens go and depth 1 remains.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pressed.size());
    EmptyScreenStack();
    PushScreen(OutroSetupScreen);
    PushScreen(MenuScreen);
    PushScreen(FlightScreen);
    PushScreen(PauseScreen);
    currentLevel = 3;
    BeginFrameLoop();
    for (int button : c.pressed) PressPad(button);
    Frame();
    EXPECT_TRUE(OnTop(c.top));
    EXPECT_EQ(StackDepth(), c.depth);
    EXPECT_EQ(currentLevel, c.level);
    // The menu also acts on START, so an entry left set here would choose something as soon as the
    // menu is uncovered.
    EXPECT_EQ(padState[START], 0);
    EXPECT_EQ(padState[X], 0);
  }
}

TEST_F(CargohopperGame, ClosingPictureRuns122FramesAndEndsTheProgram) {
  const struct {
    const char* what;
    int pressAt;  // outro frame in which a new press comes; -1 none
    int frames;
  } cases[] = {{"the button that chose Quit is held throughout", -1, 122},
               {"a new press ends it", 10, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RestartScreens();
    SkipSplashes();
    menuSelection = 2;
    // A is still down when the closing picture begins. The first case needs all 122 frames to run
    // regardless, so a held button must not count as a press.
    PressPad(A);  // held, never released
    Frame();
    ASSERT_TRUE(OnTop(OutroSetupScreen));
    // Both cases start from the same frame count, whatever the previous run left.
    outroFrame = 0;
    Frame();
    ASSERT_TRUE(OnTop(OutroScreen));
    ASSERT_NE(creditsCanvas, nullptr);
    EXPECT_EQ(creditsCanvas->w, 200);
    EXPECT_EQ(creditsCanvas->h, 140);
    int frames = 0;
    while (topScreen && frames < 300) {
      if (frames == c.pressAt) {
        // A is released before B goes down, so the second case ends on a fresh press: queued
        // before frame 10, it gives 11 frames.
        ReleasePad(A);
        PressPad(B);
      }
      Frame();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(outroImage, nullptr) << "freed when it ends";
    EXPECT_FALSE(Frame()) << "the stack is empty: the loop ends";
    ReleasePad(A);
    ReleasePad(B);
  }
}

TEST_F(CargohopperGameInDataCopy, AMissingClosingPictureEndsTheProgramWithItsName) {
  // The game has already started when the file goes, so the failure has to come from the set-up
  // screen, which loads the picture when it runs.
  std::filesystem::remove(AssetFile::Outro);
  SkipSplashes();
  menuSelection = 2;
  PressForOneFrame(A);
  // Capturing starts after the menu's frame, so the single line counted below comes from the
  // set-up frame.
  testing::internal::CaptureStderr();
  Frame();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(topScreen, nullptr);
  EXPECT_FALSE(Frame()) << "the loop ends";
  EXPECT_TRUE(assetMissing);
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_NE(errors.find(AssetFile::Outro), std::string::npos) << errors;
}

TEST_F(CargohopperGame, NoMemoryForTheCreditsEndsTheProgramSayingSo) {
  CreateSurface = [](Uint32, int, int, int, Uint32, Uint32, Uint32, Uint32) -> SDL_Surface* {
    // The replacement sets the SDL error itself, as a real failed allocation would, so the test
    // can look for that text in the message.
    SDL_SetError("Out of memory");
    return nullptr;
  };
  SkipSplashes();
  menuSelection = 2;
  PressForOneFrame(A);
  testing::internal::CaptureStderr();
  Frame();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(topScreen, nullptr);
  EXPECT_FALSE(Frame()) << "the loop ends";
  EXPECT_EQ(outroImage, nullptr);
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_NE(errors.find("Out of memory"), std::string::npos) << errors;
}

TEST_F(CargohopperGame, ScreenshotsOfEveryFrameScreen) {
  Frames(30);
  SaveScreenshot(gameScreen, "cargohopper_splash_one.png");
  Frames(42);
  SaveScreenshot(gameScreen, "cargohopper_splash_fade.png");
  // 72 frames have run, so 13 more finish splash one's 85 and 30 go into splash two. The 55 after
  // the screenshot complete its 85 and bring up the menu.
  Frames(13 + 30);
  SaveScreenshot(gameScreen, "cargohopper_splash_two.png");
  Frames(55);
  ASSERT_TRUE(OnTop(MenuScreen));
  PressForOneFrame(DOWN);
  SaveScreenshot(gameScreen, "cargohopper_menu.png");
  EXPECT_FALSE(ScreenShows(menuBackground)) << "the entries are drawn over the background";

  PushScreen(CountdownSetupScreen);
  // The first frame only sets the countdown up; the second draws it.
  Frames(2);
  SaveScreenshot(gameScreen, "cargohopper_countdown.png");
  EmptyScreenStack();

  if (LoadLevel(1)) {
    truck = NewMovingObject(truckRightImage, startX, startY);
    PushScreen(PauseScreen);
    Frame();
    SaveScreenshot(gameScreen, "cargohopper_pause.png");
    EmptyScreenStack();
  }

  PushScreen(OutroSetupScreen);
  Frames(2);
  SaveScreenshot(gameScreen, "cargohopper_outro.png");
  // The canvas shows its text and lets the picture through elsewhere.
  int textPixels = 0;
  // These bounds are the 200 by 140 canvas placed at (115, 60). A pixel that differs from the
  // picture counts as text: more than 200 shows that text was drawn, and fewer than half of the
  // 28000 shows that the canvas background stays transparent.
  for (int y = 60; y < 200; ++y) {
    for (int x = 115; x < 315; ++x)
      textPixels += !(ReadRgb(gameScreen, x, y) == ReadRgb(outroImage, x, y));
  }
  EXPECT_GT(textPixels, 200);
  EXPECT_LT(textPixels, 200 * 140 / 2);
}
