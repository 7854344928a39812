// The computer's interval: where it picks, how hints narrow it, and its one move.
#include <cstdlib>
#include <set>

#include "game_fixture.h"

namespace {

using ComputerRules = SepulcrinoTest;

// The tombs that many picks reach.
std::set<int> picksOf(const SearchRange& range) {
  std::set<int> seen;
  // So many picks from at most 100 tombs leave practically no reachable tomb unseen, so the size
  // of the set can stand for the number of candidates.
  for (int i = 0; i < 20000; ++i) seen.insert(range.pick());
  return seen;
}

}  // namespace

TEST_F(ComputerRules, PicksEveryTombStrictlyBetweenItsBoundsAndNoOther) {
  srand(9);
  SearchRange range;
  std::set<int> seen = picksOf(range);
  EXPECT_EQ(seen.size(), 100u);
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 99);

  range.lowerHigh(40);
  range.raiseLow(12);
  range.lowerHigh(55);  // wider: changes nothing
  range.raiseLow(5);
  EXPECT_EQ(range.low, 12);
  EXPECT_EQ(range.high, 40);
  seen = picksOf(range);
  // Both bounds are exclusive: 40 - 12 - 1 = 27 tombs, from 13 to 39.
  EXPECT_EQ(seen.size(), 27u);
  EXPECT_EQ(*seen.begin(), 13);
  EXPECT_EQ(*seen.rbegin(), 39);

  range.reset();
  EXPECT_EQ(range.low, -1);
  EXPECT_EQ(range.high, 100);
}

TEST_F(ComputerRules, ComputerSkipsOpenedTombsAndNarrowsOnItsOwnHints) {
  srand(11);
  field.reset(9);
  field.hidden = 20;
  computerRange.reset();
  computerRange.raiseLow(10);
  computerRange.lowerHigh(30);
  // With tombs 11 to 29 emptied, only 20 and 25, set below, can still be opened between the
  // bounds.
  for (int tomb = 11; tomb < 30; ++tomb) field.tombs[tomb] = TombState::Empty;
  field.tombs[20] = TombState::Closed;
  field.tombs[25] = TombState::Stuck;
  // Two moves are enough: opening 25 gives HintEarlier and lowers the high bound to 25, which
  // leaves 20 alone. The third is slack.
  for (int move = 0; move < 3 && field.tombs[20] != TombState::Found; ++move) {
    const TombState result = playComputerTurn();
    EXPECT_TRUE(result == TombState::Found || result == TombState::HintEarlier);
    if (result == TombState::HintEarlier) {
      EXPECT_EQ(computerRange.high, 25);
    }
  }
  EXPECT_EQ(field.tombs[20], TombState::Found);
}

TEST_F(ComputerRules, ComputerFindsTheHidingPlaceOneTombPerMove) {
  srand(5);
  field.reset(9);
  field.hidden = 63;
  computerRange.reset();
  int moves = 0;
  while (field.tombs[63] != TombState::Found && moves < 100) {
    int openable = 0;
    for (TombState state : field.tombs) openable += isOpenable(state);
    const TombState result = playComputerTurn();
    ++moves;
    int openableAfter = 0;
    for (TombState state : field.tombs) openableAfter += isOpenable(state);
    EXPECT_EQ(openableAfter, openable - 1);  // at ease 9 nothing sticks
    if (result != TombState::Found) {
      // At ease 9 every miss gives a hint, and a hint may only move a bound to the tomb just
      // opened, so 63 stays strictly inside.
      EXPECT_LT(computerRange.low, 63);
      EXPECT_GT(computerRange.high, 63);
    }
  }
  EXPECT_EQ(field.tombs[63], TombState::Found);
  EXPECT_LE(moves, 20);  // halving the interval at random points takes a handful of moves
}

TEST_F(ComputerRules, WithOneCandidateLeftTheComputerRetriesItUntilFound) {
  srand(8);
  field.reset(0);  // most tries stick
  field.hidden = 50;
  computerRange.reset();
  computerRange.raiseLow(49);
  computerRange.lowerHigh(51);
  int moves = 0;
  // At ease 0 only a draw of 0 gets past sticking, about one try in ten; the limit of 500 keeps a
  // computer that never succeeds from looping forever.
  while (field.tombs[50] != TombState::Found && moves < 500) {
    const TombState result = playComputerTurn();
    // Only tomb 50 lies between 49 and 51, so there is no other tomb to open and no hint to get.
    EXPECT_TRUE(result == TombState::Stuck || result == TombState::Found);
    ++moves;
  }
  EXPECT_EQ(field.tombs[50], TombState::Found);
  // This depends on the seed: a first draw of 0 would find the tomb in one move.
  EXPECT_GT(moves, 1);
}
