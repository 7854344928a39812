// The program-wide game variables with their program-start values.
#include "game_state.h"

GameState gameState = GameState::Title;
int menuItem = 0;
int playerMode = 1;
int targetScore = 3;
int turn = 1;
int score1 = 0, score2 = 0;
int cursorRow = 5, cursorCol = 5;
int volume = 120;

bool isHumanTurn() { return turn == 1 || (turn == 2 && playerMode == 2); }

void passTurn() { turn = turn == 1 ? 2 : 1; }
