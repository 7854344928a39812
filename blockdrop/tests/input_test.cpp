// Pad input: the direction modes that turn the stick into player 0's requests, and what the
// event loop makes of each button event (player 1, START, the volume), and the keyboard in
// place of a missing pad.
#include <SDL/SDL_mixer.h>

#include <ostream>
#include <utility>
#include <vector>

#include "game_fixture.h"
#include "handheld.h"

namespace {

struct Step {
  int button;
  bool pressed;
};
Step Down(int button) { return {button, true}; }
Step Up(int button) { return {button, false}; }

struct ModeCase {
  const char* what;
  int mode;
  Sint8 startX, startY;
  std::vector<Step> steps;
  Sint8 x, y;
};

}  // namespace

TEST_F(RulesTest, DirectionModesTurnTheStickIntoPlayerZerosRequests) {
  const ModeCase cases[] = {
      // Four-way, the game's mode.
      {"right", 0, 0, 0, {Down(RIGHT)}, 1, 0},
      {"left and right held: left wins", 0, 0, 0, {Down(LEFT), Down(RIGHT)}, -1, 0},
      {"up and down held: soft drop, no turn", 0, 0, 0, {Down(DOWN), Down(UP)}, 0, 1},
      {"a diagonal alone does nothing", 0, 0, 0, {Down(UPLEFT)}, 0, 0},
      {"left held, then up: moves left and turns", 0, 0, 0, {Down(LEFT), Down(UP)}, -1, -1},
      {"right held, left pressed", 0, 0, 0, {Down(RIGHT), Down(LEFT)}, -1, 0},
      {"right held, left pressed and released", 0, 0, 0, {Down(RIGHT), Down(LEFT), Up(LEFT)}, 1, 0},
      {"releasing a diagonal held with left",
       0,
       0,
       0,
       {Down(LEFT), Down(UPLEFT), Up(UPLEFT)},
       -1,
       0},
      {"requests are only assigned, never cleared", 0, 1, -1, {Down(A)}, 1, -1},
      {"a release of another button keeps them", 0, 1, 1, {Up(SELECT)}, 1, 1},
      {"down held: any event sets the drop again", 0, 0, 0, {Down(DOWN), Up(SELECT)}, 0, 1},
      {"releasing up ends the turn request", 0, 0, 0, {Down(UP), Up(UP)}, 0, 0},
      {"a code beyond the pad's: no flag, the mode still runs",
       0,
       0,
       0,
       {Down(RIGHT), Up(40), Down(41)},
       1,
       0},
      // Eight-way.
      {"8: up-left alone", 1, 0, 0, {Down(UPLEFT)}, -1, -1},
      {"8: down-right wins over left", 1, 0, 0, {Down(LEFT), Down(DOWNRIGHT)}, 1, 1},
      {"8: right over left", 1, 0, 0, {Down(LEFT), Down(RIGHT)}, 1, 0},
      // Sixteen-way.
      {"16: right with up-right", 2, 0, 0, {Down(RIGHT), Down(UPRIGHT)}, 2, -1},
      {"16: down with down-left", 2, 0, 0, {Down(DOWN), Down(DOWNLEFT)}, -1, 2},
      {"16: the first held pair wins", 2, 0, 0, {Down(RIGHT), Down(UP), Down(UPRIGHT)}, 2, -1},
      {"16: right alone from rest", 2, 0, 0, {Down(RIGHT)}, 2, 0},
      {"16: up-left alone", 2, 0, 0, {Down(UPLEFT)}, -2, -2},
      {"16: down-right over up", 2, 0, 0, {Down(UP), Down(DOWNRIGHT)}, 2, 2},
  };
  for (const ModeCase& c : cases) {
    ResetGame();
    _wayIs = static_cast<Sint8>(c.mode);
    moveX = c.startX;
    moveY = c.startY;
    for (const Step& step : c.steps) {
      if (step.pressed) {
        KeyDown(PadEvent(step.button, true));
      } else {
        KeyUp(PadEvent(step.button, false));
      }
    }
    EXPECT_EQ(moveX, c.x) << c.what;
    EXPECT_EQ(moveY, c.y) << c.what;
  }
}

namespace {

// What the game makes of the buttons so far: player 0's and player 1's requests, the volume's
// step from `volumeBefore`, the end of the loop, and a turn of player 1 waiting for the tick.
struct Seen {
  int moveX = 0, moveY = 0, moveX2 = 0, moveY2 = 0, volumeStep = 0;
  bool done = false, turn = false;
  bool operator==(const Seen& o) const {
    return moveX == o.moveX && moveY == o.moveY && moveX2 == o.moveX2 && moveY2 == o.moveY2 &&
           volumeStep == o.volumeStep && done == o.done && turn == o.turn;
  }
};
void PrintTo(const Seen& s, std::ostream* out) {
  *out << "player 0 (" << s.moveX << ", " << s.moveY << "), player 1 (" << s.moveX2 << ", "
       << s.moveY2 << "), volume step " << s.volumeStep << (s.done ? ", done" : "")
       << (s.turn ? ", turn waiting" : "");
}
Seen Look(int volumeBefore) {
  return {moveX, moveY, moveX2, moveY2, _VOLUME - volumeBefore, done != 0, isYkey != 0};
}

// A code the pad does not have: its press sets nothing, so what it leaves behind, with the
// requests cleared first, is what the held buttons do on every press.
constexpr int NoSuchButton = 40;
Seen WhatHeldButtonsDo() {
  for (SharedStep* request : {&moveX, &moveY, &moveX2, &moveY2}) *request = 0;
  done = 0;
  const int volumeBefore = _VOLUME;
  Press(NoSuchButton);
  return Look(volumeBefore);
}

// A fresh game at a volume from which a step either way shows.
constexpr int MidVolume = 60;
void StartAtMidVolume() {
  ResetGame();
  _VOLUME = MidVolume;
}

// What a run of events did, then what the buttons still held do.
std::pair<Seen, Seen> Outcome() { return {Look(MidVolume), WhatHeldButtonsDo()}; }

struct KeyStep {
  SDLKey key;
  bool pressed;
};

}  // namespace

TEST_F(RulesTest, EachButtonActsAsItselfWhenPressedAndWhileHeldAndNoLongerOnceReleased) {
  const struct {
    int button;
    const char* what;
    Seen pressed, held;
  } cases[] = {
      // Eight-way: every stick direction has a request of its own.
      {UP, "UP", {0, -1}, {0, -1}},
      {UPLEFT, "UPLEFT", {-1, -1}, {-1, -1}},
      {LEFT, "LEFT", {-1, 0}, {-1, 0}},
      {DOWNLEFT, "DOWNLEFT", {-1, 1}, {-1, 1}},
      {DOWN, "DOWN", {0, 1}, {0, 1}},
      {DOWNRIGHT, "DOWNRIGHT", {1, 1}, {1, 1}},
      {RIGHT, "RIGHT", {1, 0}, {1, 0}},
      {UPRIGHT, "UPRIGHT", {1, -1}, {1, -1}},
      {START, "START ends the loop once", {0, 0, 0, 0, 0, true}, {}},
      {SELECT, "SELECT", {}, {}},
      {L, "L", {}, {}},
      {R, "R", {}, {}},
      {A, "A moves player 1 left once", {0, 0, -1}, {}},
      {B, "B moves player 1 right once", {0, 0, 1}, {}},
      {X, "X drops player 1 while held", {0, 0, 0, 1}, {0, 0, 0, 1}},
      {Y, "Y asks the tick for a turn", {0, 0, 0, 0, 0, false, true}, {0, 0, 0, 0, 0, false, true}},
      {VOLUP, "VOLUP steps up on every press while held", {0, 0, 0, 0, 10}, {0, 0, 0, 0, 10}},
      {VOLDOWN, "VOLDOWN steps down likewise", {0, 0, 0, 0, -10}, {0, 0, 0, 0, -10}},
      {ENTER, "ENTER", {}, {}},
      {PadButtonCount, "the first code beyond the pad's", {}, {}},
      {255, "the last code", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartAtMidVolume();
    _wayIs = 1;
    Press(c.button);
    EXPECT_EQ(Look(MidVolume), c.pressed) << "pressed";
    Release(255);  // a code the pad does not have ends no hold
    EXPECT_EQ(WhatHeldButtonsDo(), c.held) << "held";
    Release(c.button);
    EXPECT_EQ(WhatHeldButtonsDo(), Seen{}) << "released";
  }
}

TEST_F(RulesTest, WithoutAPadKeysActAsTheirPadButtonsAndWithAPadTheyAreIgnored) {
  const struct {
    const char* what;
    std::vector<KeyStep> keys;
    std::vector<Step> pad;  // the same, on the pad
  } cases[] = {
      {"cursor left held, then up", {{SDLK_LEFT, true}, {SDLK_UP, true}}, {Down(LEFT), Down(UP)}},
      {"cursor right held, left pressed and released",
       {{SDLK_RIGHT, true}, {SDLK_LEFT, true}, {SDLK_LEFT, false}},
       {Down(RIGHT), Down(LEFT), Up(LEFT)}},
      {"4, then 6", {{SDLK_4, true}, {SDLK_6, true}}, {Down(A), Down(B)}},
      {"2 held, 8 pressed", {{SDLK_2, true}, {SDLK_8, true}}, {Down(X), Down(Y)}},
      {"F1 pressed, released, pressed",
       {{SDLK_F1, true}, {SDLK_F1, false}, {SDLK_F1, true}},
       {Down(VOLDOWN), Up(VOLDOWN), Down(VOLDOWN)}},
      {"Return", {{SDLK_RETURN, true}}, {Down(START)}},
      {"F2 held, then space, the stick press: the volume steps again",
       {{SDLK_F2, true}, {SDLK_SPACE, true}},
       {Down(VOLUP), Down(ENTER)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartAtMidVolume();
    const auto untouched = Outcome();
    StartAtMidVolume();
    for (const Step& step : c.pad) HandleEvent(PadEvent(step.button, step.pressed));
    const auto byPad = Outcome();
    ASSERT_FALSE(byPad == untouched) << "the case shows nothing";
    for (int pads : {0, 1}) {
      StartAtMidVolume();
      PadsPresent present(pads);
      ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
      InitStick(0);
      // On a desktop the keyboard plays beside a pad too.
      const bool keysPlay = pads == 0 || !HandheldBuild;
      EXPECT_EQ(KeyboardIsPad(), keysPlay);
      for (const KeyStep& step : c.keys) TakeAndHandle(KeyEvent(step.key, step.pressed));
      EXPECT_EQ(Outcome(), keysPlay ? byPad : untouched) << pads << " pads";
      SDL_Quit();
    }
  }
}

TEST_F(RulesTest, InitStickSelectsTheMode) {
  InitStick(2);
  EXPECT_EQ(_wayIs, 2);
  KeyDown(PadEvent(LEFT, true));
  EXPECT_EQ(moveX, -2);
  InitStick(0);
  EXPECT_EQ(_wayIs, 0);
}

TEST_F(RulesTest, StartEndsTheLoopWhateverElseIsHeld) {
  Press(LEFT);
  Press(X);
  Press(START);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(isStartKey, 0);
}

TEST_F(RulesTest, AAndBMovePlayerOneUntilAnyRelease) {
  Press(A);
  EXPECT_EQ(moveX2, -1);
  EXPECT_EQ(isAkey, 0) << "the press is taken at once";
  Press(B);
  EXPECT_EQ(moveX2, 1) << "the later press decides";
  Press(SELECT);
  EXPECT_EQ(moveX2, 1);
  Release(LEFT);  // player 0 lets go of something
  EXPECT_EQ(moveX2, 0) << "A and B are still held, but any release stops the move";
  Press(Y);
  EXPECT_EQ(isYkey, 1) << "Y waits for the tick";
  EXPECT_EQ(moveX2, 0);
}

TEST_F(RulesTest, XHeldDropsAgainOnlyAfterTheNextPressFollowingALock) {
  Press(X);
  EXPECT_EQ(moveY2, 1);
  DeleteLine(1);  // what a lock does
  EXPECT_EQ(moveY2, 0);
  Release(RIGHT);
  EXPECT_EQ(moveY2, 0) << "a release does not set it again";
  Press(ENTER);
  EXPECT_EQ(moveY2, 1) << "any press while X is held does";
  Release(X);
  EXPECT_EQ(moveY2, 0);
  Press(ENTER);
  EXPECT_EQ(moveY2, 0);
}

TEST_F(GameTest, VolumeStepsFromOneHundredTwentySevenAndIsAppliedOnEveryPress) {
  ASSERT_EQ(Mix_Volume(-1, -1), 128) << "the mixer starts at its own default";
  Press(SELECT);
  EXPECT_EQ(Mix_Volume(-1, -1), 127) << "the first press of any button applies 127";
  std::vector<int> down, up;
  for (int i = 0; i < 14; ++i) {
    Press(VOLDOWN);
    Release(VOLDOWN);
    down.push_back(Mix_Volume(-1, -1));
  }
  for (int i = 0; i < 14; ++i) {
    Press(VOLUP);
    Release(VOLUP);
    up.push_back(Mix_Volume(-1, -1));
  }
  EXPECT_EQ(down, std::vector<int>({117, 107, 97, 87, 77, 67, 57, 47, 37, 27, 17, 7, 0, 0}));
  EXPECT_EQ(up, std::vector<int>({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 127, 127}));
  // While VOLDOWN is held every press, of any button, steps once more; a release does not.
  Press(VOLDOWN);
  Press(A);
  Press(START);
  Release(A);
  EXPECT_EQ(_VOLUME, 97);
  EXPECT_EQ(Mix_Volume(-1, -1), 97);
}
