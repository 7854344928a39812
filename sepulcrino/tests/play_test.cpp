// Play: cursor timing and edges, opening under the cursor, turns, scoring and the computer's
// moves in one-player mode.
#include <vector>

#include "game_fixture.h"

namespace {

int openedTombs() {
  int opened = 0;
  for (TombState state : field.tombs) opened += state != TombState::Closed;
  return opened;
}

}  // namespace

TEST_F(SepulcrinoGame, HeldDirectionStepsAtOnceThenEveryFifthFrameAndStopsAtTheEdge) {
  startGame(2);
  PressPad(RIGHT);  // taken in frame 1
  std::vector<int> columns;
  for (int frame = 1; frame <= 26; ++frame) {
    frames(1);
    columns.push_back(cursorCol);
  }
  //                     frame 1  2  3  4  5 ...
  const std::vector<int> expected = {6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 8, 8, 8,
                                     8, 8, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(columns, expected);
  EXPECT_EQ(cursorRow, 5);
}

TEST_F(SepulcrinoGame, CursorMovesOnlyWhileEveryPressedDirectionIsHeld) {
  const struct {
    const char* name;
    int firstCorner;  // cursor tomb before the press
    std::vector<int> pressed;
    int releaseAfterFrames;  // 0: never
    int released;
    int framesRun;
    int cursorTomb;
  } cases[] = {
      {"released before the first repeat", 55, {DOWN}, 3, DOWN, 20, 65},
      {"two directions move diagonally", 55, {UP, LEFT}, 0, 0, 5, 44},
      {"releasing one stops both", 55, {UP, LEFT}, 5, LEFT, 30, 44},
      {"top-left corner holds", 0, {UP, LEFT}, 0, 0, 20, 0},
      {"bottom-right corner holds", 99, {DOWN, RIGHT}, 0, 0, 20, 99},
      {"top edge still slides along", 3, {UP, RIGHT}, 0, 0, 5, 4},
  };
  startGame(2);
  for (const auto& c : cases) {
    cursorRow = c.firstCorner / 10;
    cursorCol = c.firstCorner % 10;
    for (int button : c.pressed) PressPad(button);
    for (int frame = 1; frame <= c.framesRun; ++frame) {
      frames(1);
      if (frame == c.releaseAfterFrames) ReleasePad(c.released);
    }
    for (int button : c.pressed) ReleasePad(button);
    frames(1);
    EXPECT_EQ(cursorRow * 10 + cursorCol, c.cursorTomb) << c.name;
  }
}

// A tap moves the cursor one tomb in the frame that takes the press, however soon the
// release follows; a direction that cannot move does nothing.
TEST_F(SepulcrinoGame, ATapMovesTheCursorOneTombAtOnce) {
  const struct {
    const char* name;
    int firstTomb;
    std::vector<int> pressed;  // together
    int heldFrames;            // frames run before the release; 0: taken in the press's frame
    int tomb;                  // after the press's frame, and still 20 frames later
  } cases[] = {
      {"within one frame", 55, {RIGHT}, 0, 56},
      {"within three frames", 55, {LEFT}, 3, 54},
      {"two directions in one frame", 55, {UP, RIGHT}, 0, 46},
      {"at the right edge", 59, {RIGHT}, 0, 59},
      {"at the bottom edge, sliding along it", 94, {DOWN, LEFT}, 2, 93},
      {"at the top-left corner", 0, {UP, LEFT}, 0, 0},
  };
  startGame(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cursorRow = c.firstTomb / 10;
    cursorCol = c.firstTomb % 10;
    for (int button : c.pressed) PressPad(button);
    if (c.heldFrames > 0) {
      frames(1);
      EXPECT_EQ(cursorRow * 10 + cursorCol, c.tomb) << "at once";
      frames(c.heldFrames - 1);
    }
    for (int button : c.pressed) ReleasePad(button);
    frames(1);
    EXPECT_EQ(cursorRow * 10 + cursorCol, c.tomb);
    frames(20);
    EXPECT_EQ(cursorRow * 10 + cursorCol, c.tomb);
  }

  // Taps in consecutive frames each move, sooner than a held direction repeats.
  cursorRow = cursorCol = 5;
  for (int tap = 1; tap <= 3; ++tap) {
    pressAndRelease(RIGHT);
    frames(1);
    EXPECT_EQ(cursorCol, 5 + tap);
  }
  EXPECT_EQ(cursorRow, 5);
}

TEST_F(SepulcrinoGame, OnTheComputersTurnThePadNeitherMovesNorOpensAndOneTombIsOpened) {
  startGame(1);
  field.hidden = 80;
  computerRange.raiseLow(60);  // keeps the computer away from the cursor
  turn = 2;
  PressPad(RIGHT);
  pressAndRelease(A);
  frames(1);
  EXPECT_EQ(openedTombs(), 1);
  EXPECT_EQ(field.stateAt(55), TombState::Closed);
  EXPECT_GT(openingTomb, 60);
  EXPECT_EQ(gameState, GameState::Opening);
  frames(10);
  EXPECT_EQ(cursorCol, 5);
  EXPECT_EQ(openedTombs(), 1);
}

TEST_F(SepulcrinoGame, OpenedTombsCannotBeOpenedAgainButStuckOnesCan) {
  startGame(2);
  field.hidden = 0;
  const struct {
    TombState before;
    bool opens;
  } cases[] = {{TombState::Empty, false},     {TombState::Silent, false},
               {TombState::HintLater, false}, {TombState::HintEarlier, false},
               {TombState::Stuck, true},      {TombState::Closed, true}};
  for (const auto& c : cases) {
    gameState = GameState::Play;
    turn = 1;
    field.tombs[55] = c.before;
    openWithCursor(55);
    EXPECT_EQ(gameState == GameState::Opening, c.opens) << static_cast<int>(c.before);
    EXPECT_EQ(field.tombs[55] != c.before, c.opens);
    EXPECT_EQ(turn, 1);
    openingFrames = 0;
  }
}

TEST_F(SepulcrinoGame, EveryOutcomePassesTheTurnExceptAFind) {
  const struct {
    TombState outcome;  // the state the tomb shows when its opening ends
    int framesToPlay;   // counted from the frame of the opening
    int turnAfter;
  } cases[] = {
      {TombState::Stuck, 16, 2},     {TombState::Empty, 16, 2},       {TombState::Silent, 67, 2},
      {TombState::HintLater, 67, 2}, {TombState::HintEarlier, 67, 2}, {TombState::Found, 66, 1},
  };
  for (const auto& c : cases) {
    newGame();
    playerMode = 2;
    gameState = GameState::Play;
    field.hidden = 99;
    openWithCursor(55);
    field.tombs[55] = c.outcome;
    int frame = 1;
    while (gameState != GameState::Play && frame < 200) {
      frames(1);
      ++frame;
    }
    EXPECT_EQ(frame, c.framesToPlay) << static_cast<int>(c.outcome);
    EXPECT_EQ(turn, c.turnAfter) << static_cast<int>(c.outcome);
  }
}

TEST_F(SepulcrinoGame, AFindScoresInTheFrameOfTheOpeningForThePlayerOnTurn) {
  for (int finder : {1, 2}) {
    newGame();
    playerMode = 2;
    gameState = GameState::Play;
    turn = finder;
    field.hidden = 42;  // ease 9: nothing sticks
    openWithCursor(42);
    EXPECT_EQ(gameState, GameState::Opening);
    EXPECT_EQ(finder == 1 ? score1 : score2, 1);
    EXPECT_EQ(finder == 1 ? score2 : score1, 0);
    frames(65);
    EXPECT_EQ(gameState, GameState::Play);
    EXPECT_EQ(turn, finder);
    EXPECT_EQ(openedTombs(), 0);  // a new hunt
  }
}

TEST_F(SepulcrinoGame, TheBackingMarksTheScoreOfThePlayerOnTurn) {
  startGame(2);
  // A pixel of the backing's frame that no digit covers.
  const Rgb frameColour = ReadRgb(scoreBackImage, 10, 1);
  EXPECT_EQ(ReadRgb(screen, 50, 81), frameColour);
  EXPECT_FALSE(ReadRgb(screen, 50, 141) == frameColour);
  EXPECT_TRUE(showsImage(playerImages[1], 20, 140));
  EXPECT_TRUE(showsImage(cursorImage, 200, 120));
  field.hidden = 99;
  openWithCursor(55);
  field.tombs[55] = TombState::Empty;
  frames(15);
  ASSERT_EQ(turn, 2);
  EXPECT_EQ(ReadRgb(screen, 50, 141), frameColour);
  EXPECT_FALSE(ReadRgb(screen, 50, 81) == frameColour);

  // Against the computer its icon shows, and no cursor during its turn.
  newGame();
  playerMode = 1;
  gameState = GameState::Play;
  turn = 2;
  frames(1);
  EXPECT_TRUE(showsImage(playerImages[2], 20, 140));
  EXPECT_FALSE(showsImage(cursorImage, 200, 120));
}

TEST_F(SepulcrinoGame, InOnePlayerModeTheHumansHintsNarrowTheComputersRange) {
  const struct { int hidden, opened, low, high; } cases[] = {{10, 40, -1, 40}, {70, 40, 40, 100}};
  for (const auto& c : cases) {
    newGame();
    playerMode = 1;
    gameState = GameState::Play;
    field.hidden = c.hidden;
    openWithCursor(c.opened);
    EXPECT_EQ(computerRange.low, c.low);
    EXPECT_EQ(computerRange.high, c.high);
    frames(67);  // the opening and the occupant; then the computer moves
    ASSERT_EQ(turn, 2);
    ASSERT_EQ(gameState, GameState::Opening);
    EXPECT_GT(openingTomb, c.low);
    EXPECT_LT(openingTomb, c.high);
  }
}

TEST_F(SepulcrinoGame, InTwoPlayerModeNobodyNarrowsTheRange) {
  startGame(2);
  field.hidden = 10;
  openWithCursor(40);
  ASSERT_EQ(field.tombs[40], TombState::HintEarlier);
  EXPECT_EQ(computerRange.low, -1);
  EXPECT_EQ(computerRange.high, 100);
}
