// The fixtures and their helpers.
#include "game_fixture.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "program_state.h"
#include "startup.h"

// A global test environment notes the game's variables once, and every test puts them back before
// it starts and after it ends. In between, the helpers drive the real game through its own frame
// step, setting the cursor, the turn or the computer's range directly to force a given move.
// Pictures are checked by comparing pixels of the screen with those of the expected image.
int systemMenuCalls = 0;

namespace {

void recordSystemMenu(const char*, const char*) { ++systemMenuCalls; }
time_t fixedTime() { return 1234; }

// True when the 20x20 block at (x, y) of the screen equals `expected` at (x, y).
bool sameBlock(SDL_Surface* expected, int x, int y) {
  for (int row = 0; row < TombPitch; ++row) {
    for (int col = 0; col < TombPitch; ++col) {
      if (!(ReadRgb(screen, x + col, y + row) == ReadRgb(expected, x + col, y + row))) {
        return false;
      }
    }
  }
  return true;
}

// Notes everything at program start, before the first test runs.
class ProgramStart : public ::testing::Environment {
 public:
  void SetUp() override {
    // A game variable that is not listed here keeps what one test leaves in it for the next.
    KeepAtProgramStart(gameState);
    KeepAtProgramStart(menuItem), KeepAtProgramStart(playerMode);
    KeepAtProgramStart(targetScore), KeepAtProgramStart(turn), KeepAtProgramStart(score1);
    KeepAtProgramStart(score2), KeepAtProgramStart(cursorRow), KeepAtProgramStart(cursorCol);
    KeepAtProgramStart(volume), KeepAtProgramStart(field), KeepAtProgramStart(computerRange);
    KeepAtProgramStart(loop), KeepAtProgramStart(openingTomb), KeepAtProgramStart(openingFrames);
    KeepAtProgramStart(openingWasStuck), KeepAtProgramStart(searchTomb);
    KeepAtProgramStart(searchFrames), KeepAtProgramStart(searchStep);
    KeepAtProgramStart(searchImage), KeepAtProgramStart(discoveryFrames);
    KeepAtProgramStart(resultAlpha), KeepAtProgramStart(resultFrames);
    KeepAtProgramStart(resultPos1), KeepAtProgramStart(resultPos2);
    // The folder is captured when this runs, so a restore leads back to it even after a test has
    // changed the working directory.
    KeepAtProgramStart(
        [start = std::filesystem::current_path()] { std::filesystem::current_path(start); });
  }
};

// The variable exists only so that the registration runs during static initialisation. GoogleTest
// takes ownership of the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const programStart =
    ::testing::AddGlobalTestEnvironment(new ProgramStart);

}  // namespace

// The order matters: the font is closed while SDL_ttf still runs, and SDL_Quit comes last.
// TTF_Init counts its calls, hence the loop. SDL_Quit also frees the video surface, so the screen
// pointer is cleared.
void releaseGame() {
  freeImages();
  freeSounds();
  if (font) TTF_CloseFont(font);
  font = nullptr;
  while (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
  screen = nullptr;
}

void resetSepulcrino() {
  RestoreProgramStart();
  systemMenuCalls = 0;
  systemSeam.exec = recordSystemMenu;
  systemSeam.now = fixedTime;
}

void SepulcrinoTest::SetUp() { resetSepulcrino(); }

void SepulcrinoTest::TearDown() {
  // Releasing comes first, while the game's variables still describe what this test acquired.
  releaseGame();
  RestoreProgramStart();
}

void SepulcrinoGame::SetUp() {
  SepulcrinoTest::SetUp();
  // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs.
  ASSERT_EQ(startSepulcrino(), StartResult::Ready);
}

void SepulcrinoGame::frames(int count) {
  for (int i = 0; i < count; ++i) runFrame();
}

void SepulcrinoGame::pressAndRelease(int button) {
  PressPad(button);
  ReleasePad(button);
}

void SepulcrinoGame::startGame(int mode) {
  playerMode = mode;
  pressAndRelease(A);
  frames(1);
}

void SepulcrinoGame::openWithCursor(int tomb) {
  // Tomb 12 in rows of ten is row 1, column 2.
  cursorRow = tomb / FieldColumns;
  cursorCol = tomb % FieldColumns;
  pressAndRelease(A);
  frames(1);
}

int SepulcrinoGame::tombImageShownAt(int tomb) {
  const int x = tombX(tomb), y = tombY(tomb);
  // Each candidate is drawn over the background on a scratch surface with the screen's colour
  // masks, then compared at the tomb's place. Image 0 is the bare background, and the first match
  // ends the loop.
  SDL_Surface* expected =
      SDL_CreateRGBSurface(SDL_SWSURFACE, ScreenWidth, ScreenHeight, 32, screen->format->Rmask,
                           screen->format->Gmask, screen->format->Bmask, 0);
  int found = -1;
  for (int image = 0; image <= TombImageCount && found < 0; ++image) {
    SDL_BlitSurface(backgroundImage, nullptr, expected, nullptr);
    if (image > 0) {
      SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
      SDL_BlitSurface(tombImage(image), nullptr, expected, &at);
    }
    if (sameBlock(expected, x, y)) found = image;
  }
  SDL_FreeSurface(expected);
  return found;
}

void SepulcrinoGame::openByComputer(int tomb) {
  playerMode = 1;
  turn = 2;
  // The bounds are exclusive, so for tomb 33 the range 32 to 34 leaves the computer a single
  // choice.
  computerRange.low = tomb - 1;
  computerRange.high = tomb + 1;
  frames(1);
}

bool showsImage(SDL_Surface* image, int x, int y) {
  const bool keyed = image->flags & SDL_SRCCOLORKEY;
  for (int row = 0; row < image->h; ++row) {
    for (int col = 0; col < image->w; ++col) {
      const Uint8 index = static_cast<const Uint8*>(image->pixels)[row * image->pitch + col];
      // Transparent pixels may show whatever lies below. An image without a key is compared in
      // full.
      if (keyed && index == image->format->colorkey) continue;
      if (!(ReadRgb(image, col, row) == ReadRgb(screen, x + col, y + row))) return false;
    }
  }
  return true;
}
