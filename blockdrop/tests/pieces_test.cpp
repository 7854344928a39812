// The piece table and the well rules: fitting, turning, falling, locking, removing rows and
// drawing the next kind.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "game_fixture.h"

namespace {

using Cell = std::pair<int, int>;  // (dx, dy)

std::vector<Cell> CellsOf(int kind, int rotation) {
  std::vector<Cell> cells;
  for (int i = 0; i < 4; ++i) {
    const int at = 2 * (16 * (kind - 1) + 4 * rotation + i);
    cells.push_back({_Block[at], _Block[at + 1]});
  }
  return cells;
}

// The cells drawn in their box from the origin, rows top first joined by " / ".
std::string Picture(const std::vector<Cell>& cells) {
  int width = 0, height = 0;
  for (auto [dx, dy] : cells) width = std::max(width, dx + 1), height = std::max(height, dy + 1);
  std::vector<std::string> rows(height, std::string(width, '.'));
  for (auto [dx, dy] : cells) rows[dy][dx] = '#';
  std::string text;
  for (const std::string& row : rows) text += (text.empty() ? "" : " / ") + row;
  return text;
}

// The shape moved to touch both axes, as a set, so that shapes compare whatever their offset.
std::set<Cell> Normalised(const std::vector<Cell>& cells) {
  int minX = 9, minY = 9;
  for (auto [dx, dy] : cells) minX = std::min(minX, dx), minY = std::min(minY, dy);
  std::set<Cell> shape;
  for (auto [dx, dy] : cells) shape.insert({dx - minX, dy - minY});
  return shape;
}

}  // namespace

TEST(PieceTable, EveryKindAndRotationHasItsShape) {
  const char* shapes[7][4] = {{"####", ".# / .# / .# / .#", "####", ".# / .# / .# / .#"},
                              {"## / ##", "## / ##", "## / ##", "## / ##"},
                              {"### / .#.", "#. / ## / #.", ".#. / ###", ".# / ## / .#"},
                              {"##. / .##", ".# / ## / #.", "##. / .##", ".# / ## / #."},
                              {".## / ##.", "#. / ## / .#", ".## / ##.", "#. / ## / .#"},
                              {"### / ..#", "## / #. / #.", "#.. / ###", ".# / .# / ##"},
                              {"### / #..", "#. / #. / ##", "..# / ###", "## / .# / .#"}};
  for (int kind = 1; kind <= 7; ++kind) {
    for (int r = 0; r < 4; ++r) {
      EXPECT_EQ(Picture(CellsOf(kind, r)), shapes[kind - 1][r]) << "kind " << kind << " rot " << r;
    }
  }
}

TEST(PieceTable, ShapesFitTheirBoxAreListedTopRowFirstAndTurnCounterClockwise) {
  for (int kind = 1; kind <= 7; ++kind) {
    for (int r = 0; r < 4; ++r) {
      SCOPED_TRACE("kind " + std::to_string(kind) + " rotation " + std::to_string(r));
      const std::vector<Cell> cells = CellsOf(kind, r);
      for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(cells[i].first >= 0 && cells[i].first <= 3);
        EXPECT_TRUE(cells[i].second >= 0 && cells[i].second <= 3);
        if (i > 0) {
          const Cell& prev = cells[i - 1];
          EXPECT_TRUE(prev.second < cells[i].second ||
                      (prev.second == cells[i].second && prev.first < cells[i].first));
        }
      }
      EXPECT_EQ(std::min_element(cells.begin(), cells.end(),
                                 [](Cell a, Cell b) { return a.second < b.second; })
                    ->second,
                0);
      // On screen y grows downwards: a counter-clockwise quarter turn maps (x, y) to (y, -x).
      std::vector<Cell> turned;
      for (auto [dx, dy] : cells) turned.push_back({dy, -dx});
      EXPECT_EQ(Normalised(turned), Normalised(CellsOf(kind, (r + 1) % 4)));
    }
  }
}

TEST_F(RulesTest, CheckMoveTellsWhetherThePieceFits) {
  SetRows(0, 15, {"5........."});  // a locked cell in the bottom-left corner of well 0
  struct Case {
    int p, kind, rotation, x, row, fits;
  } cases[] = {
      {0, 1, 1, -1, 0, 1},   // upright I in playing column 0
      {0, 1, 1, -2, 0, 0},   // ... one further left is the border
      {0, 1, 1, 8, 0, 1},    // upright I in playing column 9
      {0, 1, 1, 9, 0, 0},    // ... one further right is the border
      {0, 1, 0, 6, 0, 1},    // flat I reaching column 9
      {0, 1, 0, 7, 0, 0},    // flat I reaching the right border
      {0, 2, 0, 4, 14, 1},   // O resting on the floor
      {0, 2, 0, 4, 15, 0},   // O reaching into the floor
      {0, 1, 1, -1, 12, 0},  // upright I onto the locked cell
      {1, 1, 1, -1, 12, 1},  // the same place in the other well is free
      {0, 1, 1, 0, 12, 1},   // one column to the right of it
  };
  for (const Case& c : cases) {
    block[2 * c.p] = static_cast<Uint8>(c.kind);
    rotate[c.p] = static_cast<Sint8>(c.rotation);
    mx[c.p] = static_cast<Sint16>(c.x);
    my[c.p] = static_cast<Sint16>(c.row * 50 + 49);  // the row counts, not the fiftieths
    EXPECT_EQ(CheckMove(static_cast<Uint8>(c.p)), c.fits)
        << "player " << c.p << " kind " << c.kind << " rot " << c.rotation << " at " << c.x << ","
        << c.row;
  }
}

TEST_F(RulesTest, RotateBlockTurnsOnlyWhereTheNewShapeFits) {
  struct Case {
    const char* what;
    int kind, from, x, row, to;
  } cases[] = {
      {"upright I in column 0 would reach the left border", 1, 1, -1, 0, 1},
      {"upright I in column 9 would reach the right border", 1, 1, 8, 0, 1},
      {"upright I in the open turns flat", 1, 1, 3, 0, 2},
      {"rotation 3 wraps to 0", 3, 3, 3, 0, 0},
      {"T on the floor cannot grow into it", 3, 0, 0, 14, 0},
      {"T above the floor turns", 3, 0, 0, 13, 1},
      {"L would turn into a locked cell", 7, 1, 2, 9, 1},
      {"L away from the locked cell turns", 7, 1, 0, 9, 2},
      {"O turns in place anywhere it stands", 2, 0, 8, 14, 1},
  };
  for (const Case& c : cases) {
    ResetGame();
    SetRows(0, 10, {"....7....."});
    block[0] = static_cast<Uint8>(c.kind);
    rotate[0] = static_cast<Sint8>(c.from);
    mx[0] = static_cast<Sint16>(c.x);
    my[0] = static_cast<Sint16>(c.row * 50);
    RotateBlock(0);
    EXPECT_EQ(rotate[0], c.to) << c.what;
    EXPECT_EQ(mx[0], c.x) << c.what << ": the piece is never shifted";
  }
}

TEST_F(RulesTest, CheckDownFallsOneUnitAndPutsThePieceBack) {
  block[0] = 3;
  mx[0] = 2;
  my[0] = 49;
  EXPECT_EQ(CheckDown(0), 1);
  EXPECT_EQ(my[0], 50);
  EXPECT_EQ(Rows(0),
            std::vector<std::string>({"..........", "..333.....", "...3......", "..........",
                                      "..........", "..........", "..........", "..........",
                                      "..........", "..........", "..........", "..........",
                                      "..........", "..........", "..........", ".........."}));
}

TEST_F(RulesTest, ALockPutsThePieceWhereTheTickBeganOverWhatLiesThere) {
  // The piece was lifted at (3, row 13); it turned and moved since, and cannot fall.
  SetRows(0, 13, {"...11.....", "..........", "5555555.55"});
  block[0] = 4;
  block[1] = 6;
  rotate[0] = 1;  // .# / ## / #.
  ox[0] = 3, oy[0] = 13 * 50 + 49;
  mx[0] = 4, my[0] = 13 * 50 + 49;
  EXPECT_EQ(CheckDown(0), 0);
  EXPECT_EQ(Rows(0), WellOf({"...14.....", "...44.....", "5554555.55"}));
  // The next piece is current, at the top in rotation 0; it is not in the well yet.
  EXPECT_EQ(block[0], 6);
  EXPECT_EQ(rotate[0], 0);
  EXPECT_EQ(mx[0], 4);
  EXPECT_EQ(my[0], 0);
}

TEST_F(RulesTest, DeleteLineRemovesFullRowsAndDropsWhatLiesAbove) {
  struct Case {
    const char* what;
    std::vector<std::string> before, after;
    int removed;
  } cases[] = {
      {"four full rows under an I",
       {"..2.......", "1111111111", "3333333333", "4444444444", "5555555555"},
       {"..2......."},
       4},
      {"two full rows around a partial one",
       {"7.........", "..6.......", "1111111111", "3.3.3.3.3.", "2222222222", "44.4444444"},
       {"7.........", "..6.......", "3.3.3.3.3.", "44.4444444"},
       2},
      {"no full row",
       {"111111111.", "222222222.", "11111.1111"},
       {"111111111.", "222222222.", "11111.1111"},
       0},
  };
  for (const Case& c : cases) {
    ResetGame();
    SetRows(1, 16 - static_cast<int>(c.before.size()), c.before);
    EXPECT_EQ(DeleteLine(1), c.removed) << c.what;
    EXPECT_EQ(Rows(1), WellOf(c.after)) << c.what;
    EXPECT_EQ(Rows(0), WellOf({})) << c.what << ": the other well is untouched";
  }
}

TEST_F(RulesTest, DeleteLineCopiesTheTopRowDownAndKeepsIt) {
  SetRows(0, 0, {"1...2.....", "..3......."});
  SetRows(0, 15, {"6666666666"});
  EXPECT_EQ(DeleteLine(0), 1);
  std::vector<std::string> expected = WellOf({});
  expected[0] = "1...2.....";
  expected[1] = "1...2.....";
  expected[2] = "..3.......";
  EXPECT_EQ(Rows(0), expected);
  // Border cells travel with their rows: every row still starts and ends with a border.
  for (int r = 1; r <= 16; ++r) {
    EXPECT_EQ(pan[12 * r], 10);
    EXPECT_EQ(pan[12 * r + 11], 10);
  }
}

TEST_F(RulesTest, DeleteLineCancelsOnlyItsOwnPlayersDropRequest) {
  moveY = 1;
  moveY2 = 1;
  DeleteLine(0);
  EXPECT_EQ(moveY, 0);
  EXPECT_EQ(moveY2, 1);
  moveY = 1;
  DeleteLine(1);
  EXPECT_EQ(moveY, 1);
  EXPECT_EQ(moveY2, 0);
}

namespace {
Uint32 clockReadings[3];
int clockRead = 0;
Uint32 ScriptedClock() { return clockReadings[clockRead++ % 3]; }

int KindForSeed(unsigned seed) {
  srand(seed);
  return rand() % 7 + 1;
}
}  // namespace

TEST_F(RulesTest, NewBlockSeedsWithTheProductOfThreeClockReadings) {
  systemSeam.ticks = ScriptedClock;
  struct Case {
    Uint32 t1, t2, t3;
    unsigned seed;
  } cases[] = {
      {3, 5, 7, 105},
      {1000, 1001, 1002, 1003002000u},
      {65536, 65536, 5, 0},              // the product wraps at 32 bits
      {4000000000u, 3, 1, 3410065408u},  // 12e9 mod 2^32
  };
  for (const Case& c : cases) {
    clockReadings[0] = c.t1, clockReadings[1] = c.t2, clockReadings[2] = c.t3;
    clockRead = 0;
    block[3] = 5;
    rotate[1] = 3, mx[1] = -1, my[1] = 700;
    NewBlock(1);
    EXPECT_EQ(clockRead, 3);
    EXPECT_EQ(block[2], 5) << "the next kind becomes current";
    EXPECT_EQ(block[3], KindForSeed(c.seed)) << c.t1 << " " << c.t2 << " " << c.t3;
    EXPECT_EQ(rotate[1], 0);
    EXPECT_EQ(mx[1], 4);
    EXPECT_EQ(my[1], 0);
  }
}

TEST_F(RulesTest, WithinOneMillisecondBothPlayersStartWithOneAndTheSameKind) {
  // Start draws too; the well set-up and the four draws are what matter here.
  for (int p = 0; p < 2; ++p) {
    NewBlock(static_cast<Uint8>(p));
    NewBlock(static_cast<Uint8>(p));
  }
  const int kind = KindForSeed(7 * 7 * 7);
  EXPECT_EQ(block[0], kind);
  EXPECT_EQ(block[1], kind);
  EXPECT_EQ(block[2], kind);
  EXPECT_EQ(block[3], kind);
}
