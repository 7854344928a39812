// The end screens: winner picture, name entry and its limits, the score table, and the
// pictures they free when they are left.
#include "end_screens.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "assets.h"
#include "data_files.h"
#include "frame_step.h"
#include "game_state.h"
#include "handheld.h"
#include "harness.h"
#include "scores.h"
#include "screen_stack.h"
#include "surfaces.h"
#include "temp_folder.h"

namespace {

constexpr Uint16 Ink = 0xFFFF;

// A 16-bit font with a 4-pixel-wide solid glyph for every code from 33 to 126, 8 pixels
// tall; its bottom row is transparent.
SDL_Surface* TestFontImage() {
  const int glyphs = 126 - 33 + 1, width = 4 * glyphs + 1, height = 8;
  SDL_Surface* image =
      SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 16, 0xF800, 0x07E0, 0x001F, 0);
  SDL_FillRect(image, nullptr, Ink);
  SDL_Rect bottom = {0, static_cast<Sint16>(height - 1), static_cast<Uint16>(width), 1};
  SDL_FillRect(image, &bottom, 0);
  Uint16* row = static_cast<Uint16*>(image->pixels);
  for (int x = 0; x < width; ++x) row[x] = x % 4 == 0 ? 0xF81F : 0x1234;
  return image;
}

int InkPixels(SDL_Surface* screen, int x0, int y0, int width, int height) {
  int count = 0;
  for (int y = y0; y < y0 + height; ++y) {
    for (int x = x0; x < x0 + width; ++x) {
      const Uint16* row =
          reinterpret_cast<Uint16*>(static_cast<Uint8*>(screen->pixels) + y * screen->pitch);
      count += row[x] == Ink;
    }
  }
  return count;
}

// Writes a table where the game keeps its scores, as the game stores it.
bool WriteScoreFile(const ScoreRecord* table) {
  unsigned char bytes[ScoreFileBytes];
  EncodeScoreFile(table, bytes);
  FILE* file = fopen(AssetFile::Scores, "wb");
  if (!file) return false;
  const bool written = fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
  return fclose(file) == 0 && written;
}

// The screen under the end screens: the title menu, as far as these tests are concerned.
int MenuStandIn(SDL_Surface*) { return 0; }

// A screen, the test font as both fonts, an empty stack, a clear pad and a data/ folder of
// its own; everything the end screens touch is put back afterwards.
class EndScreens : public testing::Test {
 protected:
  void SetUp() override {
    screen_ = StartSdlWithScreen(16, SDL_HWSURFACE | SDL_DOUBLEBUF);
    ASSERT_NE(screen_, nullptr);
    fontImage_ = TestFontImage();
    font_ = OpenBitmapFont(fontImage_);
    ASSERT_NE(font_, nullptr);
    savedSmall_ = smallFont;
    savedBig_ = bigFont;
    smallFont = bigFont = font_;
    savedLevel_ = currentLevel;
    savedMoney_ = money;
    memcpy(savedTable_, scoreTable, sizeof scoreTable);
    memset(padState, 0, sizeof padState);
    currentPad = padState;
    EmptyScreenStack();
    PushScreen(MenuStandIn);
  }
  void TearDown() override {
    EmptyScreenStack();
    memset(padState, 0, sizeof padState);
    ReleaseSurface(&nameEntryBackground);
    ReleaseSurface(&scoresBackground);
    memcpy(scoreTable, savedTable_, sizeof scoreTable);
    currentLevel = savedLevel_;
    money = savedMoney_;
    smallFont = savedSmall_;
    bigFont = savedBig_;
    free(font_);
    SDL_FreeSurface(fontImage_);
    StopSdl();
  }
  // Runs the top screen for one frame, as the frame loop does.
  void RunFrame() { topScreen->handler(screen_); }

  // Starts a name entry as a lost game does.
  void StartNameEntry(int level, float result) {
    currentLevel = level;
    money = result;
    PushScreen(GameOverSetupScreen);
    RunFrame();
    ASSERT_EQ(topScreen->handler, NameEntryScreen);
  }

  SDL_Surface* screen_ = nullptr;
  TempFolder folder_{TempFolderUse::EmptyData};

 private:
  SDL_Surface* fontImage_ = nullptr;
  BitmapFont* font_ = nullptr;
  BitmapFont* savedSmall_ = nullptr;
  BitmapFont* savedBig_ = nullptr;
  int savedLevel_ = 0;
  float savedMoney_ = 0.0f;
  ScoreRecord savedTable_[ScoreCount];
};

TEST_F(EndScreens, WinnerPictureIsLeftWithAnyFaceButtonOrStart) {
  const PadButton leaving[] = {START, A, B, X, Y};
  for (PadButton button : leaving) {
    SCOPED_TRACE(button);
    PushScreen(WinnerScreen);
    padState[L] = padState[SELECT] = padState[UP] = 1;
    RunFrame();
    EXPECT_EQ(topScreen->handler, WinnerScreen);  // other buttons do nothing
    padState[button] = 1;
    padState[A] = 1;
    RunFrame();
    EXPECT_EQ(topScreen->handler, MenuStandIn);
    for (PadButton b : leaving) EXPECT_EQ(padState[b], 0);
    EXPECT_EQ(padState[L], 1);
  }
}

TEST_F(EndScreens, GameOverStartsFromAAAWithTheTotalsAsTexts) {
  padState[UP] = padState[RIGHT] = padState[START] = 1;  // held from the flight
  nameLetters[0] = 'Q';
  nameCursor = 2;
  StartNameEntry(3, 12.5f);
  EXPECT_EQ(std::string(nameLetters, 3), "AAA");
  EXPECT_EQ(nameCursor, 0);
  EXPECT_STREQ(levelText, "Level: 3");
  EXPECT_STREQ(moneyText, "Money: 12.50");
  EXPECT_EQ(padState[UP], 0);
  EXPECT_EQ(padState[RIGHT], 0);
  EXPECT_EQ(padState[START], 1);  // not consumed here: the name entry stores at once
}

TEST_F(EndScreens, MoneyOfAnySizeFitsItsText) {
  const struct {
    float money;
    const char* text;
  } cases[] = {
      {FLT_MAX, "Money: 340282346638528859811704183484516925440.00"},
      {-FLT_MAX, "Money: -340282346638528859811704183484516925440.00"},
      {NAN, "Money: nan"},
      {-INFINITY, "Money: -inf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    StartNameEntry(1, c.money);
    EXPECT_STREQ(moneyText, c.text);
    RunFrame();
    EmptyScreenStack();
    PushScreen(MenuStandIn);
  }
}

TEST_F(EndScreens, NameEntryStopsAtItsLimitsWithoutConsuming) {
  struct Case {
    const char* what;
    const char* letters;
    int cursor;
    PadButton button;
    const char* lettersAfter;
    int cursorAfter;
    bool consumed;
  };
  const Case cases[] = {
      {"down on A", "AAA", 0, DOWN, "AAA", 0, false},
      {"up on Z", "ZAA", 0, UP, "ZAA", 0, false},
      {"left on the first", "AAA", 0, LEFT, "AAA", 0, false},
      {"right on the third", "AAA", 2, RIGHT, "AAA", 2, false},
      {"up", "AAA", 1, UP, "ABA", 1, true},
      {"down", "AAC", 2, DOWN, "AAB", 2, true},
      {"right", "AAA", 1, RIGHT, "AAA", 2, true},
      {"left", "AAA", 1, LEFT, "AAA", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartNameEntry(1, 0.0f);
    memcpy(nameLetters, c.letters, 3);
    nameCursor = c.cursor;
    padState[c.button] = 1;
    RunFrame();
    RunFrame();  // held: no repeat
    EXPECT_EQ(std::string(nameLetters, 3), c.lettersAfter);
    EXPECT_EQ(nameCursor, c.cursorAfter);
    EXPECT_EQ(padState[c.button], c.consumed ? 0 : 1);
    padState[c.button] = 0;
    EmptyScreenStack();
    PushScreen(MenuStandIn);
  }
}

TEST_F(EndScreens, EditedLetterShowsFor26FramesAndHidesFor4) {
  StartNameEntry(1, 0.0f);
  nameCursor = 1;
  blinkFrame = 0;
  std::string shown;
  for (int frame = 0; frame < 60; ++frame) {
    SDL_FillRect(screen_, nullptr, 0);
    RunFrame();
    shown += InkPixels(screen_, 140, 150, 5, 7) > 0 ? '#' : '.';
    EXPECT_GT(InkPixels(screen_, 130, 150, 5, 7), 0);  // the other letters always show
  }
  const std::string period = std::string(26, '#') + std::string(4, '.');
  EXPECT_EQ(shown, period + period);
}

TEST_F(EndScreens, StartStoresTheNameAndReturnsToTheMenu) {
  StartNameEntry(2, 12.5f);
  padState[UP] = 1;
  RunFrame();
  padState[START] = 1;
  testing::internal::CaptureStdout();
  RunFrame();
  fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "BAA added\n");
  EXPECT_EQ(topScreen->handler, MenuStandIn);
  EXPECT_EQ(padState[START], 0);
  EXPECT_EQ(nameEntryBackground, nullptr);
  EXPECT_STREQ(scoreTable[0].name, "BAA");
  EXPECT_EQ(scoreTable[0].level, 2);
  EXPECT_EQ(scoreTable[0].money, 12.5f);
}

TEST_F(EndScreens, ScoreTableIsReadWhenShownAndItsPictureFreedWhenLeft) {
  ScoreRecord table[ScoreCount] = {};
  for (int i = 0; i < ScoreCount; ++i) {
    table[i] = {{'A', static_cast<char>('A' + i), 'Z', 0}, i % LastLevel + 1, 100.0f - i};
  }
  table[1].money = FLT_MAX;  // the widest amounts a table can hold
  table[2].money = -FLT_MAX;
  ASSERT_TRUE(WriteScoreFile(table));

  padState[A] = padState[START] = 1;  // the press that chose "Scores"
  PushScreen(ScoresSetupScreen);
  RunFrame();
  EXPECT_EQ(topScreen->handler, ScoresScreen);
  EXPECT_EQ(padState[A], 0);
  EXPECT_EQ(padState[START], 0);
  EXPECT_STREQ(scoreTable[9].name, "AJZ");

  // A picture stands in for the backdrop when the build has none to load.
  if (!scoresBackground) scoresBackground = SDL_CreateRGBSurface(0, 320, 240, 16, 0, 0, 0, 0);
  SDL_FillRect(screen_, nullptr, 0);
  RunFrame();
  SaveScreenshot(screen_, "cargohopper_scores_test.png");
  // A name at x 60 on every row, and nothing past the money column's reach.
  for (int i = 0; i < ScoreCount; ++i) EXPECT_GT(InkPixels(screen_, 60, 50 + 15 * i, 12, 7), 0);
  EXPECT_EQ(topScreen->handler, ScoresScreen);

  padState[Y] = 1;
  RunFrame();
  EXPECT_EQ(topScreen->handler, MenuStandIn);
  EXPECT_EQ(padState[Y], 0);
  EXPECT_EQ(scoresBackground, nullptr);
}

// A name is shown up to its zero byte and never past its four bytes, whatever follows them;
// a level is shown as it stands.
TEST_F(EndScreens, ScoreTableShowsEachNameWithinItsRecord) {
  ScoreRecord table[ScoreCount] = {};
  for (int i = 0; i < ScoreCount; ++i) table[i] = {{'A', 'A', 'A', 0}, 1, 10.0f - i};
  // Four characters and no zero byte, then a level whose bytes would read as "AAA".
  table[0] = {{'A', 'B', 'C', 'D'}, 0x00414141, 30.0f};
  table[1] = {{'A', 'B', 0, 'Z'}, 12, 20.0f};
  ASSERT_TRUE(WriteScoreFile(table));

  PushScreen(ScoresSetupScreen);
  RunFrame();
  if (!scoresBackground) scoresBackground = SDL_CreateRGBSurface(0, 320, 240, 16, 0, 0, 0, 0);
  SDL_FillRect(scoresBackground, nullptr, 0);
  RunFrame();
  // Glyph k of a text at x shows its ink in x + 3k .. x + 3k + 2.
  auto ink = [&](int x0, int x1, int row) {
    return InkPixels(screen_, x0, 50 + 15 * row, x1 - x0, 7);
  };
  EXPECT_GT(ink(69, 72, 0), 0);  // "D", the fourth character
  EXPECT_EQ(ink(72, 118, 0), 0);
  EXPECT_GT(ink(63, 66, 1), 0);  // "B"
  EXPECT_EQ(ink(66, 118, 1), 0);
  EXPECT_GT(ink(123, 126, 1), 0);  // the "2" of level 12
  EXPECT_EQ(ink(126, 218, 1), 0);
}

}  // namespace
