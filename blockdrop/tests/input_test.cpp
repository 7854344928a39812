// Pad input: the direction modes that turn the stick into player 0's requests, and what the
// event loop makes of each button event (player 1, START, the volume), and the keyboard in
// place of a missing pad.
#include <SDL/SDL_mixer.h>

#include <ostream>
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

// What the event loop keeps of the buttons: their flags, the requests, the end flag, the volume.
struct InputState {
  std::vector<int> values;
  bool operator==(const InputState& o) const { return values == o.values; }
};
InputState CurrentInput() {
  const SharedFlag* flags[] = {&isUPkey,    &isUPLEFTkey,    &isLEFTkey,  &isDOWNLEFTkey,
                               &isDOWNkey,  &isDOWNRIGHTkey, &isRIGHTkey, &isUPRIGHTkey,
                               &isStartKey, &isSelectKey,    &isLkey,     &isRkey,
                               &isAkey,     &isBkey,         &isXkey,     &isYkey,
                               &isVolUPkey, &isVolDOWNkey,   &isENTERkey, &done};
  InputState state;
  for (const SharedFlag* flag : flags) state.values.push_back(*flag);
  for (int value : {int{moveX}, int{moveY}, int{moveX2}, int{moveY2}, int{_VOLUME}}) {
    state.values.push_back(value);
  }
  return state;
}
void PrintTo(const InputState& state, std::ostream* out) {
  for (int value : state.values) *out << value << " ";
}

struct KeyStep {
  SDLKey key;
  bool pressed;
};

}  // namespace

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
      {"space, the stick press, with F2 held",
       {{SDLK_F2, true}, {SDLK_SPACE, true}},
       {Down(VOLUP), Down(ENTER)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGame();
    const InputState untouched = CurrentInput();
    for (const Step& step : c.pad) HandleEvent(PadEvent(step.button, step.pressed));
    const InputState byPad = CurrentInput();
    ASSERT_FALSE(byPad == untouched) << "the case shows nothing";
    for (int pads : {0, 1}) {
      ResetGame();
      PadsPresent present(pads);
      InitStick(0);
      // On a desktop the keyboard plays beside a pad too.
      const bool keysPlay = pads == 0 || IsDesktopBuild();
      EXPECT_EQ(keyboardIsPad, keysPlay);
      for (const KeyStep& step : c.keys) HandleEvent(KeyEvent(step.key, step.pressed));
      EXPECT_EQ(CurrentInput(), keysPlay ? byPad : untouched) << pads << " pads";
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

TEST_F(RulesTest, EveryPadCodeHasItsOwnFlag) {
  SharedFlag* flags[] = {&isUPkey,        &isUPLEFTkey, &isLEFTkey,    &isDOWNLEFTkey, &isDOWNkey,
                         &isDOWNRIGHTkey, &isRIGHTkey,  &isUPRIGHTkey, &isStartKey,    &isSelectKey,
                         &isLkey,         &isRkey,      &isAkey,       &isBkey,        &isXkey,
                         &isYkey,         &isVolUPkey,  &isVolDOWNkey, &isENTERkey};
  for (int code = 0; code < PadButtonCount; ++code) {
    KeyDown(PadEvent(code, true));
    for (int other = 0; other < PadButtonCount; ++other) {
      EXPECT_EQ(*flags[other], other == code ? 1 : 0) << "press of " << code;
    }
    KeyUp(PadEvent(code, false));
    EXPECT_EQ(*flags[code], 0) << "release of " << code;
  }
  isAkey = 1;
  KeyDown(PadEvent(PadButtonCount, true));  // a code the pad does not have: no flag
  KeyUp(PadEvent(255, false));
  for (int other = 0; other < PadButtonCount; ++other) EXPECT_EQ(*flags[other], other == A);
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
