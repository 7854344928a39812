// The program-wide game variables: which screen a frame shows, the menu choices, turn,
// scores, cursor and volume.
#pragma once

enum class GameState : int {
  Title = 0,
  Play = 1,
  Opening = 2,
  OccupantSearch = 3,
  Discovery = 4,
  Result = 5,
  Help = 6,
};

constexpr int FieldRows = 10;
constexpr int FieldColumns = 10;
constexpr int TombCount = FieldRows * FieldColumns;  // tomb number = 10 * row + column

extern GameState gameState;
extern int menuItem;     // 0 = players line, 1 = target line; -1 or 2 only while Help shows
extern int playerMode;   // 1 = against the computer, 2 = two people
extern int targetScore;  // finds needed to win, 1..9
extern int turn;         // player on turn, 1 or 2
extern int score1, score2;
extern int cursorRow, cursorCol;  // 0..9 each
extern int volume;                // mixer volume, 0..120 in steps of 10

// The pad acts (moves the cursor, opens tombs) only on a human's turn.
bool isHumanTurn();

// The turn goes to the other player.
void passTurn();
