// Whole games played through the pad only, from the title through the result and back:
// one player against the computer, and two people.
#include <algorithm>
#include <vector>

#include "game_fixture.h"

namespace {

// Steps the cursor one tomb with a tap, as a player does.
void stepCursor(int direction) {
  PressPad(direction);
  ReleasePad(direction);
  runFrame();
}

// A player who reads the pointing occupants: the first openable tomb that they allow.
int nextTombToTry() {
  int low = -1, high = TombCount;
  for (int tomb = 0; tomb < TombCount; ++tomb) {
    if (field.stateAt(tomb) == TombState::HintLater && tomb > low) low = tomb;
    if (field.stateAt(tomb) == TombState::HintEarlier && tomb < high) high = tomb;
  }
  for (int tomb = low + 1; tomb < high; ++tomb) {
    if (isOpenable(field.stateAt(tomb))) return tomb;
  }
  return -1;
}

void playHumanTurn() {
  const int tomb = nextTombToTry();
  ASSERT_GE(tomb, 0);
  while (cursorRow != tomb / 10) stepCursor(cursorRow < tomb / 10 ? DOWN : UP);
  while (cursorCol != tomb % 10) stepCursor(cursorCol < tomb % 10 ? RIGHT : LEFT);
  PressPad(B);
  ReleasePad(B);
  runFrame();
  ASSERT_EQ(gameState, GameState::Opening);
}

}  // namespace

TEST_F(SepulcrinoGame, WholeGamesPlayFromTitleToResultAndBack) {
  const struct {
    const char* name;
    std::vector<int> menuPresses;  // from the title as the previous game left it
    int mode, target;
  } games[] = {
      {"against the computer", {DOWN, LEFT, X}, 1, 2},  // target 3 down to 2
      {"two people", {UP, RIGHT, DOWN, RIGHT, A}, 2, 3},
  };
  for (const auto& game : games) {
    SCOPED_TRACE(game.name);
    for (int button : game.menuPresses) {
      pressAndRelease(button);
      frames(1);
    }
    ASSERT_EQ(gameState, GameState::Play);
    ASSERT_EQ(playerMode, game.mode);
    ASSERT_EQ(targetScore, game.target);
    bool sawResult = false;
    int turnsPassed = 0, lastTurn = turn;
    for (int frame = 0; frame < 100000 && gameState != GameState::Title; ++frame) {
      if (gameState == GameState::Play && isHumanTurn()) {
        playHumanTurn();
      } else {
        runFrame();
      }
      sawResult = sawResult || gameState == GameState::Result;
      turnsPassed += turn != lastTurn;
      lastTurn = turn;
    }
    EXPECT_TRUE(sawResult);
    EXPECT_EQ(gameState, GameState::Title);
    EXPECT_EQ(std::max(score1, score2), game.target);
    EXPECT_LT(std::min(score1, score2), game.target);
    EXPECT_GT(turnsPassed, 2);
  }
}
