// The frame step: pad events per state, the Play update, drawing and presenting.
#include "frame_step.h"

#include <SDL/SDL_mixer.h>

#include "animations.h"
#include "assets.h"
#include "computer.h"
#include "game_state.h"
#include "handheld.h"
#include "needed_files.h"
#include "screens.h"

// Runs a frame in a fixed order: clear what belongs to the last frame, take the pad's events,
// update and draw the current state, present. Events change the game variables at once, but cursor
// presses are only noted in `loop` and carried out by the Play update. A tomb opened by either
// side leaves its result in `loop.lastOpenResult`, which the same update turns into a point. The
// opening animation then takes over the state before the frame is presented.
LoopState loop;

namespace {

// The limits are tested before stepping, so the volume stays in 0..120: with steps of 10, 110
// still rises to 120 and a further press changes nothing.
void stepVolume(int button) {
  if (button == VOLUP && volume <= 120 - VolumeStep) volume += VolumeStep;
  if (button == VOLDOWN && volume >= VolumeStep) volume -= VolumeStep;
  if (MixerIsOpen()) Mix_Volume(-1, volume);  // a mixer that never opened has no channels
}

bool isFaceButton(int button) { return button == A || button == B || button == X || button == Y; }

bool isDirection(int button) {
  return button == UP || button == DOWN || button == LEFT || button == RIGHT;
}

void openTombUnderCursor() {
  // Row 3, column 7 is tomb 37.
  const int tomb = FieldColumns * cursorRow + cursorCol;
  if (!isOpenable(field.stateAt(tomb)) || !isHumanTurn()) return;
  startOpening(tomb);  // before the attempt: it notes whether the tomb was stuck
  loop.lastOpenResult = field.open(tomb);
  // Against the computer, the human's hints narrow the computer's range too, so it learns from
  // both players' openings.
  if (playerMode == 1 && loop.lastOpenResult == TombState::HintEarlier) {
    computerRange.lowerHigh(tomb);
  }
  if (playerMode == 1 && loop.lastOpenResult == TombState::HintLater) {
    computerRange.raiseLow(tomb);
  }
}

void pressOnTitle(int button) {
  // Bound before the switch moves `menuItem`, so left and right change the line that was selected
  // when the button went down. Both choices wrap: the target goes from 9 to 1 and from 1 to 9.
  int& choice = menuItem == 0 ? playerMode : targetScore;
  const int highest = menuItem == 0 ? 2 : 9;
  switch (button) {
    case UP:
      // Leaves `menuItem` at -1 (or at 2 when going down); closing the help sets it back to 0.
      if (--menuItem < 0) gameState = GameState::Help;
      break;
    case DOWN:
      if (++menuItem > 1) gameState = GameState::Help;
      break;
    case LEFT:
      if (--choice < 1) choice = highest;
      break;
    case RIGHT:
      if (++choice > highest) choice = 1;
      break;
    case START: loop.quitRequested = true; break;
    default:
      if (isFaceButton(button)) {
        gameState = GameState::Play;
        newGame();
      }
      break;
  }
}

void pressInPlay(int button) {
  if (isDirection(button)) {
    if (!isHumanTurn()) return;
    if (button == UP) loop.heldUp = loop.pressedUp = true;
    if (button == DOWN) loop.heldDown = loop.pressedDown = true;
    if (button == LEFT) loop.heldLeft = loop.pressedLeft = true;
    if (button == RIGHT) loop.heldRight = loop.pressedRight = true;
    // Only an idle counter is started, so pressing a second direction does not put off a repeat
    // already under way.
    if (loop.repeatCounter == 0) loop.repeatCounter = loop.repeatDelay;
  } else if (button == START) {
    gameState = GameState::Title;
  } else if (isFaceButton(button)) {
    openTombUnderCursor();
  }
}

void buttonDown(int button) {
  if (button == VOLUP || button == VOLDOWN) stepVolume(button);
  switch (gameState) {
    case GameState::Title: pressOnTitle(button); break;
    case GameState::Play: pressInPlay(button); break;
    case GameState::Help:
      if (isFaceButton(button)) {
        menuItem = 0;
        gameState = GameState::Title;
      }
      break;
    default: break;  // the sequences cannot be interrupted
  }
}

// Releasing any direction stops all cursor movement.
void buttonUp(int button) {
  if (!isDirection(button)) return;
  loop.heldUp = loop.heldDown = loop.heldLeft = loop.heldRight = false;
  loop.repeatCounter = 0;
}

void takeEvents() {
  SDL_Event event;
  while (NextEvent(&event, EventWait::Poll)) {
    if (event.type == SDL_JOYBUTTONDOWN) buttonDown(event.jbutton.button);
    if (event.type == SDL_JOYBUTTONUP) buttonUp(event.jbutton.button);
    if (event.type == SDL_QUIT && KeyboardIsPad()) loop.quitRequested = true;
  }
}

// A direction pressed in this frame steps at once; a held one every repeatDelay frames.
void stepCursor() {
  if (loop.repeatCounter > 0) --loop.repeatCounter;
  // Read once before the moves, because each step restarts the counter: with up and left held,
  // both axes still step in the same frame. After a step the counter is 5 and falls to 0 five
  // frames later, when the next step is due.
  const bool repeat = loop.repeatCounter == 0;
  if ((loop.pressedUp || (repeat && loop.heldUp)) && cursorRow > 0) {
    --cursorRow;
    loop.repeatCounter = loop.repeatDelay;
  }
  if ((loop.pressedDown || (repeat && loop.heldDown)) && cursorRow < FieldRows - 1) {
    ++cursorRow;
    loop.repeatCounter = loop.repeatDelay;
  }
  if ((loop.pressedLeft || (repeat && loop.heldLeft)) && cursorCol > 0) {
    --cursorCol;
    loop.repeatCounter = loop.repeatDelay;
  }
  if ((loop.pressedRight || (repeat && loop.heldRight)) && cursorCol < FieldColumns - 1) {
    ++cursorCol;
    loop.repeatCounter = loop.repeatDelay;
  }
}

void updatePlay() {
  stepCursor();
  // On a human's turn the result is left as the button press set it.
  if (playerMode == 1 && turn == 2) loop.lastOpenResult = playComputerTurn();
  if (loop.lastOpenResult == TombState::Found) {
    // The point goes to the player still on turn, so the turn must not pass before this.
    if (turn == 1) {
      ++score1;
    } else {
      ++score2;
    }
  }
  // A tomb opened in this frame: the opening's first frame, drawn next, covers the whole screen
  // with its own field.
  if (openingFrames == 0) drawPlay();
}

void updateAndDraw() {
  switch (gameState) {
    case GameState::Title: drawTitle(); break;
    case GameState::Play: updatePlay(); break;
    case GameState::Opening: drawOpening(); break;
    case GameState::OccupantSearch: drawSearch(); break;
    case GameState::Discovery: drawDiscovery(); break;
    case GameState::Result: drawResult(); break;
    case GameState::Help: drawHelp(); break;
  }
}

}  // namespace

void runFrame() {
  // Must come before the events, which set these fields; a Found kept from an earlier frame would
  // be scored again by the next Play update.
  loop.lastOpenResult = TombState::Closed;
  loop.pressedUp = loop.pressedDown = loop.pressedLeft = loop.pressedRight = false;
  takeEvents();
  updateAndDraw();
  // A tomb opened in this frame starts its animation at once, over what was drawn.
  if (openingFrames > 0 && gameState != GameState::Opening) {
    // If the state was already Opening, updateAndDraw has drawn this frame of it, and the test
    // above keeps it from being drawn twice.
    gameState = GameState::Opening;
    drawOpening();
  }
  PresentScreen(screen);
}
