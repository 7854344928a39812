// The tomb field's rules: hints in reading order, the stick draw, the ease of each hunt and
// the odds of every outcome per ease.
#include <cstdlib>

#include "game_fixture.h"

namespace {

using TombFieldRules = SepulcrinoTest;

// A field at `ease` with the person hidden at `hidden`.
void arrange(int ease, int hidden) {
  // reset() picks a hiding place of its own, so the wanted one must be set after it.
  field.reset(ease);
  field.hidden = hidden;
}

}  // namespace

TEST_F(TombFieldRules, BeforeTheFirstGameNobodyHidesAndEveryTombIsClosed) {
  const TombField fresh;
  EXPECT_EQ(fresh.hidden, -1);
  EXPECT_EQ(fresh.ease, 9);
  for (TombState state : fresh.tombs) EXPECT_EQ(state, TombState::Closed);
}

// A hint compares tomb numbers, row times ten plus column. Tomb 48 lies below and to the right of
// 37, yet answers HintEarlier because 37 comes before 48.
TEST_F(TombFieldRules, HintsPointAlongReadingOrderNotAcrossTheGrid) {
  const struct {
    int tomb;
    TombState expected;
  } cases[] = {
      {35, TombState::HintLater},    // same row, left of the hiding place
      {39, TombState::HintEarlier},  // same row, right
      {48, TombState::HintEarlier},  // next row, further right
      {26, TombState::HintLater},    // row above, further left
      {36, TombState::HintLater},   {38, TombState::HintEarlier}, {0, TombState::HintLater},
      {99, TombState::HintEarlier}, {37, TombState::Found},
  };
  srand(1);
  // At ease 9 the odds of sticking and of no hint are both (9 - 9) / 10 = 0, so every first try
  // must give the exact answer in the table.
  arrange(9, 37);
  for (const auto& c : cases) EXPECT_EQ(field.open(c.tomb), c.expected) << "tomb " << c.tomb;
}

TEST_F(TombFieldRules, OpenedTombsKeepTheirStateAndDrawNothing) {
  const TombState finals[] = {TombState::Empty, TombState::Silent, TombState::HintLater,
                              TombState::HintEarlier, TombState::Found};
  for (TombState state : finals) {
    // At ease 5 a closed tomb sticks or withholds its hint four times in ten, so open() has draws
    // it could make here.
    arrange(5, 50);
    field.tombs[12] = state;
    srand(77);
    const int firstDraw = rand();
    // Seeding again restarts the same sequence. If open() took a number, the rand() after it would
    // return the second one instead of firstDraw.
    srand(77);
    EXPECT_EQ(field.open(12), state);
    EXPECT_EQ(field.tombs[12], state);
    EXPECT_EQ(rand(), firstDraw) << "open() drew a number for a tomb in state "
                                 << static_cast<int>(state);
  }
}

TEST_F(TombFieldRules, NumbersOutsideTheFieldAnswerEmptyAndChangeNothing) {
  arrange(0, 50);
  // -1 and 100 are the nearest numbers outside the tombs 0 to 99.
  for (int tomb : {-1, 100, 1000}) {
    EXPECT_EQ(field.stateAt(tomb), TombState::Empty);
    EXPECT_EQ(field.open(tomb), TombState::Empty);
  }
  for (TombState state : field.tombs) EXPECT_EQ(state, TombState::Closed);
}

TEST_F(TombFieldRules, TheHidingPlaceCanStickAndIsFoundOnALaterTry) {
  srand(3);
  arrange(0, 64);  // ease 0: nine tries in ten stick
  int stuckTries = 0;
  TombState state = TombState::Stuck;
  // The cap ends the loop if the tomb never opens; `state` is then still Stuck and the check for
  // Found fails.
  while (state == TombState::Stuck && stuckTries < 1000) {
    state = field.open(64);
    if (state == TombState::Stuck) ++stuckTries;
  }
  EXPECT_EQ(state, TombState::Found);
  // This needs the first try to stick, which one try in ten would not; the fixed seed makes the
  // run repeatable.
  EXPECT_GT(stuckTries, 0);
}

TEST_F(TombFieldRules, ResetClampsTheEaseAndClosesEveryTomb) {
  const struct { int asked, ease; } cases[] = {{12, 9}, {9, 9}, {5, 5}, {0, 0}, {-3, 0}};
  for (const auto& c : cases) {
    // Marked anew in each round, so that every reset has an opened tomb to close.
    field.tombs[3] = TombState::Silent;
    field.reset(c.asked);
    EXPECT_EQ(field.ease, c.ease) << "reset(" << c.asked << ")";
    EXPECT_GE(field.hidden, 0);
    EXPECT_LT(field.hidden, TombCount);
    EXPECT_EQ(field.tombs[3], TombState::Closed);
  }
}

// The ease is 9 minus a third of the joint finds, rounded down, and at least 5: 6 + 5 = 11 finds
// give 9 - 3 = 6, while 9 + 8 = 17 would give 4 and stay at 5.
TEST_F(TombFieldRules, NextHuntEaseFallsOneLevelPerThreeFindsDownToFive) {
  const struct {
    int score1, score2, ease;
  } cases[] = {{0, 0, 9}, {1, 1, 9}, {2, 1, 8}, {0, 5, 8}, {3, 3, 7},
               {8, 1, 6}, {6, 5, 6}, {6, 6, 5}, {9, 8, 5}};
  for (const auto& c : cases) {
    score1 = c.score1;
    score2 = c.score2;
    // Turn and cursor differ from a new game's 1 and (5, 5), so a hunt that wrongly started them
    // over would show.
    turn = 2;
    cursorRow = 7;
    cursorCol = 1;
    computerRange.lowerHigh(30);
    nextHunt();
    EXPECT_EQ(field.ease, c.ease) << c.score1 << "+" << c.score2 << " finds";
    EXPECT_EQ(computerRange.high, 100);
    // The finder keeps the turn, the cursor stays.
    EXPECT_EQ(turn, 2);
    EXPECT_EQ(cursorRow * 10 + cursorCol, 71);
  }
}

TEST_F(TombFieldRules, NewGameStartsAtEaseNineWithPlayerOneInTheMiddle) {
  // Everything set up here differs from what newGame() must leave, so no check below passes on a
  // leftover value.
  score1 = 7;
  score2 = 4;
  turn = 2;
  cursorRow = 0;
  cursorCol = 9;
  field.reset(5);
  computerRange.raiseLow(44);
  newGame();
  EXPECT_EQ(field.ease, 9);
  EXPECT_EQ(score1 + score2, 0);
  EXPECT_EQ(turn, 1);
  EXPECT_EQ(cursorRow, 5);
  EXPECT_EQ(cursorCol, 5);
  EXPECT_EQ(computerRange.low, -1);
  EXPECT_GE(field.hidden, 0);
}

// Every ease's odds over many attempts on a seeded generator. With 40000 attempts the
// standard error of each share is at most 0.25 percentage points; the tolerance is 1.5.
TEST_F(TombFieldRules, OutcomeOddsFollowTheEase) {
  constexpr int Attempts = 40000;
  constexpr double Tolerance = 0.015;
  srand(2024);
  for (int ease = 5; ease <= 9; ++ease) {
    int stuck = 0, empty = 0, silent = 0, hint = 0, found = 0;
    // With the person at 0, tombs 1 to 99 can only stick, open without a hint or point, and tomb 0
    // alone measures the finds.
    arrange(ease, 0);
    for (int i = 0; i < Attempts; ++i) {
      const int tomb = 1 + i % 99;
      // An opened tomb keeps its state and draws nothing, so it is closed again before each
      // attempt.
      field.tombs[tomb] = TombState::Closed;
      switch (field.open(tomb)) {
        case TombState::Stuck: ++stuck; break;
        case TombState::Empty: ++empty; break;
        case TombState::Silent: ++silent; break;
        default: ++hint; break;
      }
      field.tombs[0] = TombState::Closed;
      if (field.open(0) == TombState::Found) ++found;
    }
    const double shareNotStuck = 1.0 - (9 - ease) / 10.0;
    // Hints are drawn only for tombs that open, so their shares are taken of `opened`. At ease 7
    // about 8000 of 40000 stick, and of the other 32000 about 6400 give no hint.
    const int opened = Attempts - stuck;
    const int noHint = empty + silent;
    SCOPED_TRACE("ease " + std::to_string(ease));
    EXPECT_NEAR(stuck / double(Attempts), (9 - ease) / 10.0, Tolerance);
    EXPECT_NEAR(noHint / double(opened), (9 - ease) / 10.0, Tolerance);
    EXPECT_NEAR(hint / double(opened), shareNotStuck, Tolerance);
    // At ease 9 no tomb lacks a hint, and the division would be 0 / 0.
    if (noHint > 0) {
      // The sample is smaller here, about 3600 at ease 8, hence the wider tolerance.
      EXPECT_NEAR(empty / double(noHint), 0.4, 0.03);
    }
    EXPECT_NEAR(found / double(Attempts), shareNotStuck, Tolerance);
  }
}
