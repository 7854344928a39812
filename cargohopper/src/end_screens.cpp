// The winner picture, the name entry after a game and the high-score table.
#include "end_screens.h"

#include <cstdio>

#include "asset_files.h"
#include "frame_loop.h"
#include "game_assets.h"
#include "game_state.h"
#include "handheld.h"
#include "scores.h"
#include "screen_stack.h"
#include "sfont.h"
#include "surfaces.h"

// Runs the screens after a game and the score table as handlers, called once per frame while on
// top of the screen stack. The two setup handlers must run first: each loads a background,
// prepares the shared state and replaces itself with the handler that draws. Input arrives through
// currentPad, where clearing an entry uses up the press until the next button-down event. Leaving
// a drawing screen pops it, so the screen beneath takes over.
char nameLetters[3] = {'A', 'A', 'A'};
int nameCursor = 0;
int blinkFrame = 0;
char levelText[32] = "";
char moneyText[64] = "";
SDL_Surface* nameEntryBackground = nullptr;
SDL_Surface* scoresBackground = nullptr;

namespace {

constexpr int NameLetterX = 130;  // first letter; the others follow 10 pixels apart
constexpr int NameLetterSpacing = 10;
constexpr int NameLineY = 150;
constexpr int BlinkPeriod = 30;  // frames
// The edited letter is missing while blinkFrame is 26 to 29, so for 4 of every 30 frames.
constexpr int BlinkHiddenAbove = 25;

constexpr int TableHeadingY = 20;
constexpr int TableFirstRowY = 50;
constexpr int TableRowSpacing = 15;
constexpr int TableNameX = 60;
constexpr int TableLevelX = 120;
constexpr int TableMoneyX = 220;

// The buttons that leave the winner picture and the table.
constexpr PadButton LeaveButtons[] = {START, A, B, Y, X};

// True when any of the leaving buttons is held; then all of them are consumed.
bool ConsumeLeaveButtons() {
  bool pressed = false;
  for (PadButton button : LeaveButtons) pressed = pressed || currentPad[button] == 1;
  // Clearing all five, not just the one found, keeps a second held button from acting on the
  // screen uncovered next.
  if (pressed) {
    for (PadButton button : LeaveButtons) currentPad[button] = 0;
  }
  return pressed;
}

}  // namespace

int WinnerScreen(SDL_Surface* screen) {
  BlitAt(winnerImage, screen, 0, 0);
  if (ConsumeLeaveButtons()) PopScreen();
  return 0;
}

int GameOverSetupScreen(SDL_Surface*) {
  snprintf(levelText, sizeof levelText, "Level: %i", currentLevel);
  snprintf(moneyText, sizeof moneyText, "Money: %.2f", static_cast<double>(money));
  // Popping first removes this handler itself; the other order would pop the name entry just
  // pushed.
  PopScreen();
  PushScreen(NameEntryScreen);
  ReleaseSurface(&nameEntryBackground);
  nameEntryBackground = LoadConverted(AssetFile::NameEntryBackground, false);
  nameCursor = 0;
  // Directions still held from the flight would otherwise move the cursor or change a letter at
  // once.
  currentPad[DOWN] = 0;
  currentPad[UP] = 0;
  currentPad[LEFT] = 0;
  currentPad[RIGHT] = 0;
  nameLetters[0] = nameLetters[1] = nameLetters[2] = 'A';
  return 0;
}

int NameEntryScreen(SDL_Surface* screen) {
  BlitAt(nameEntryBackground, screen, 0, 0);
  PutTextCentred(screen, bigFont, 110, "GAME OVER");
  PutText(screen, smallFont, 70, NameLineY, "Name :");
  PutText(screen, smallFont, 70, 170, levelText);
  PutText(screen, smallFont, 70, 190, moneyText);
  for (int i = 0; i < 3; ++i) {
    if (i == nameCursor && blinkFrame > BlinkHiddenAbove) continue;
    const char letter[2] = {nameLetters[i], 0};
    PutText(screen, smallFont, NameLetterX + NameLetterSpacing * i, NameLineY, letter);
  }
  // The edits below still run in this frame, but AddScore has already been given the name as it
  // was drawn.
  if (currentPad[START] == 1) {
    currentPad[START] = 0;
    PopScreen();
    const char name[4] = {nameLetters[0], nameLetters[1], nameLetters[2], 0};
    AddScore(name, currentLevel, money);
    ReleaseSurface(&nameEntryBackground);
  }
  if (currentPad[RIGHT] == 1 && nameCursor < 2) {
    ++nameCursor;
    currentPad[RIGHT] = 0;
  }
  if (currentPad[LEFT] == 1 && nameCursor > 0) {
    --nameCursor;
    currentPad[LEFT] = 0;
  }
  // Letters stop at Z and A without wrapping, and clearing the entry makes one press one step: A
  // becomes B, however long UP is held.
  if (currentPad[UP] == 1 && nameLetters[nameCursor] < 'Z') {
    ++nameLetters[nameCursor];
    currentPad[UP] = 0;
  }
  if (currentPad[DOWN] == 1 && nameLetters[nameCursor] > 'A') {
    --nameLetters[nameCursor];
    currentPad[DOWN] = 0;
  }
  if (++blinkFrame == BlinkPeriod) blinkFrame = 0;
  return 0;
}

int ScoresSetupScreen(SDL_Surface*) {
  // The menu leaves its button pressed when it chooses the table, and that press would close the
  // table on its first frame.
  for (PadButton button : LeaveButtons) currentPad[button] = 0;
  ReleaseSurface(&scoresBackground);
  scoresBackground = LoadConverted(AssetFile::ScoresBackground, false);
  ReadScores();
  PopScreen();
  PushScreen(ScoresScreen);
  return 0;
}

int ScoresScreen(SDL_Surface* screen) {
  BlitAt(scoresBackground, screen, 0, 0);
  PutText(screen, smallFont, TableNameX, TableHeadingY, "Player");
  PutText(screen, smallFont, TableLevelX, TableHeadingY, "Level");
  PutText(screen, smallFont, TableMoneyX, TableHeadingY, "Score");
  for (int i = 0; i < ScoreCount; ++i) {
    const int y = TableFirstRowY + TableRowSpacing * i;
    const ScoreRecord& entry = scoreTable[i];
    char text[48];
    // Up to the name's zero byte, never past its four bytes.
    snprintf(text, sizeof text, "%.4s", entry.name);
    PutText(screen, smallFont, TableNameX, y, text);
    snprintf(text, sizeof text, "%i", static_cast<int>(entry.level));
    PutText(screen, smallFont, TableLevelX, y, text);
    snprintf(text, sizeof text, "%.2f", static_cast<double>(entry.money));
    PutText(screen, smallFont, TableMoneyX, y, text);
  }
  // Checked after drawing, so the background is freed only once this frame has used it.
  if (ConsumeLeaveButtons()) {
    PopScreen();
    ReleaseSurface(&scoresBackground);
  }
  return 0;
}
