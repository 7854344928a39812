// The game tick, one call at a time: its order of lift, sideways step, drop or turn, fall
// and lock, for both players.
#include <algorithm>

#include "game_fixture.h"

namespace {

void Ticks(int n) {
  for (int i = 0; i < n; ++i) DrawSet(50);
}

}  // namespace

TEST_F(GameTest, WithoutInputAPieceFallsOneRowEveryFiftyTicks) {
  Start();
  systemSeam.ticks = FixedClock;
  const Uint8 kind = block[0];
  const struct { int ticks, row; } checkpoints[] = {{1, 0}, {49, 0}, {50, 1}, {99, 1}, {100, 2}};
  int ticked = 0;
  for (const auto& point : checkpoints) {
    Ticks(point.ticks - ticked);
    ticked = point.ticks;
    EXPECT_EQ(my[0] / 50, point.row) << "after " << point.ticks << " ticks";
    EXPECT_EQ(my[0], point.ticks);
    EXPECT_EQ(block[0], kind);
  }
  // Between ticks the well holds the piece at its place: exactly four cells of its kind.
  int cells = 0;
  for (const std::string& row : Rows(0))
    cells += static_cast<int>(std::count(row.begin(), row.end(), '0' + kind));
  EXPECT_EQ(cells, 4);
}

TEST_F(GameTest, ASidewaysStepIntoTheWallOrALockedCellIsRefused) {
  SetRows(1, 2, {".....7....", ".........."});
  PlacePiece(0, 1, 1, -1, 100);  // upright I against the left wall
  PlacePiece(1, 2, 0, 3, 100);   // O next to a locked cell on its right
  moveX = -1;
  moveX2 = 1;
  DrawSet(50);
  EXPECT_EQ(mx[0], -1);
  EXPECT_EQ(mx[1], 3);
  moveX = 1;
  moveX2 = -1;
  DrawSet(50);
  EXPECT_EQ(mx[0], 0);
  EXPECT_EQ(mx[1], 2);
  EXPECT_EQ(Rows(1)[2], "..22.7....") << "the piece moved out of its old cells";
  EXPECT_EQ(Rows(0)[2], ".1........");
}

TEST_F(GameTest, ASoftDropMovesToTheStartOfTheNextRowEachTick) {
  PlacePiece(0, 2, 0, 0, 30);
  PlacePiece(1, 3, 0, 5, 149);
  moveY = 1;
  moveY2 = 1;
  DrawSet(50);
  EXPECT_EQ(my[0], 51) << "row 1 begins at 50; the fall adds one";
  EXPECT_EQ(my[1], 151);
  DrawSet(50);
  EXPECT_EQ(my[0], 101);
  EXPECT_EQ(moveY, 1) << "the request stays while the button is held";
}

TEST_F(GameTest, TurnRequestsAreTakenOnceAndCleared) {
  PlacePiece(0, 3, 0, 3, 100);
  PlacePiece(1, 3, 0, 3, 100);
  moveY = -1;
  isYkey = 1;
  DrawSet(50);
  EXPECT_EQ(rotate[0], 1);
  EXPECT_EQ(rotate[1], 1);
  EXPECT_EQ(moveY, 0);
  EXPECT_EQ(isYkey, 0);
  DrawSet(50);
  EXPECT_EQ(rotate[0], 1);
  EXPECT_EQ(rotate[1], 1);
  // Player 1 can drop and turn in the same tick; player 0's two requests exclude each other.
  moveY2 = 1;
  isYkey = 1;
  DrawSet(50);
  EXPECT_EQ(rotate[1], 2);
  EXPECT_EQ(my[1] / 50, 3);
}

TEST_F(GameTest, APieceMovedSidewaysInItsLandingTickLocksInItsOldColumn) {
  PlacePiece(0, 2, 0, 4, 14 * 50 + 49);  // O on the floor, about to be found resting
  block[1] = 5;
  moveX = 1;
  DrawSet(50);
  EXPECT_EQ(Rows(0)[14], "....22....");
  EXPECT_EQ(Rows(0)[15], "....22....");
  EXPECT_EQ(block[0], 5) << "the next piece is current";
  EXPECT_EQ(mx[0], 4);
  EXPECT_EQ(my[0], 0);
}

TEST_F(GameTest, APieceTurnedInItsLandingTickLocksTurnedAtItsStartOfTickPlace) {
  // Player 1: a T turned in the tick it lands locks turned.
  SetRows(1, 12, {"..........", "..........", "....4.....", "1111.11111"});
  PlacePiece(1, 3, 0, 3, 12 * 50 + 49);  // cells (3..5, 12) and (4, 13)
  isYkey = 1;
  // Player 0: a T that also steps right in that tick locks turned in its old column, over
  // a locked cell that the turned shape covers there.
  SetRows(0, 12, {"..........", "..........", "...6.4....", "1111111.11"});
  PlacePiece(0, 3, 0, 3, 12 * 50 + 49);
  moveX = 1;
  moveY = -1;
  DrawSet(50);
  EXPECT_EQ(rotate[1], 0) << "the new piece starts unturned";
  EXPECT_EQ(Rows(1), WellOf({"...3......", "...33.....", "...34.....", "1111.11111"}));
  EXPECT_EQ(Rows(0), WellOf({"...3......", "...33.....", "...3.4....", "1111111.11"}));
}

TEST_F(GameTest, ALockCanWriteItsKindIntoABorderCell) {
  // An upright I in column 0 steps right and turns flat in the tick it lands: it locks
  // flat from its old column, one cell into the left border.
  SetRows(0, 13, {"..5......."});
  PlacePiece(0, 1, 1, -1, 12 * 50 + 49);
  moveX = 1;
  moveY = -1;
  DrawSet(50);
  EXPECT_EQ(Rows(0), WellOf({"111.......", "..5.......", "..........", ".........."}));
  EXPECT_EQ(pan[12 * 13], 1) << "the border cell left of playing row 12 holds the kind";
}

TEST_F(GameTest, ALockCancelsTheDropRequestsAndRemovesFullRows) {
  SetRows(0, 15, {"11111111.."});
  PlacePiece(0, 2, 0, 8, 13 * 50 + 49);
  SetRows(1, 15, {"1111.11111"});
  PlacePiece(1, 1, 1, 3, 11 * 50 + 49);
  moveY = 1;
  moveY2 = 1;
  DrawSet(50);  // soft drop to row 14: the O rests on the floor and the I on row 15
  DrawSet(50);
  EXPECT_EQ(moveY, 0);
  EXPECT_EQ(moveY2, 0);
  EXPECT_EQ(Rows(0), WellOf({"........22"}));
  EXPECT_EQ(Rows(1), WellOf({"....1.....", "....1.....", "....1....."}));
}

TEST_F(GameTest, ANewPieceErasesTheLockedCellsUnderItsSpawnPlace) {
  SetRows(0, 0, {"7777777.7.", "7777777.77"});
  PlacePiece(0, 2, 0, 0, 14 * 50 + 49);
  block[1] = 1;  // the I: spawns in playing row 0, columns 4 to 7
  DrawSet(50);   // the O locks; the I is current but not yet in the well
  EXPECT_EQ(block[0], 1);
  EXPECT_EQ(Rows(0)[0], "7777777.7.");
  DrawSet(50);
  EXPECT_EQ(Rows(0)[0], "777711117.");
  EXPECT_EQ(Rows(0)[1], "7777777.77");
}

TEST_F(GameTest, ThePlayersWellsAreIndependent) {
  PlacePiece(0, 1, 0, 0, 15 * 50 + 49);
  PlacePiece(1, 1, 1, 8, 0);
  SetRows(0, 15, {"....111111"});
  DrawSet(50);
  EXPECT_EQ(Rows(0), WellOf({})) << "player 0's row is full and removed";
  EXPECT_EQ(Rows(1)[0], ".........1");
  EXPECT_EQ(Rows(1)[3], ".........1");
  EXPECT_EQ(my[1], 1);
}
