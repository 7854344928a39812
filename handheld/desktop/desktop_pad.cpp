// Desktop input: a desktop pad's buttons, hat and axes as the handheld's pad codes, and F11.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "backend.h"
#include "desktop.h"
#include "handheld.h"

namespace {

// What a started desktop pad holds: where its hat and axes point (-1, 0 or 1 each, y down)
// and the stick code the game was last told is pressed.
struct DesktopPad {
  bool started = false;
  PadLayout layout = {};
  int hatX = 0, hatY = 0;
  int axisX = 0, axisY = 0;
  int heldStick = NoPadButton;
};

// One pad for the whole program: the event functions below read and change it, and starting or
// stopping a pad replaces it entirely.
DesktopPad pad;

// ParsePadLayout stores a name's index here as its pad code, so the order must match the codes'
// values.
const char* const padNames[PadButtonCount] = {
    "UP", "UPLEFT", "LEFT", "DOWNLEFT", "DOWN", "DOWNRIGHT", "RIGHT", "UPRIGHT", "START", "SELECT",
    "L",  "R",      "A",    "B",        "X",    "Y",         "VOLUP", "VOLDOWN", "ENTER"};

// The threshold is 32768 / 3 = 10922 and counts as pushed: 10922 gives 1, 10921 gives 0, -10922
// gives -1.
int AxisDirection(Sint16 value) {
  if (value <= -StickDeadZone) return -1;
  if (value >= StickDeadZone) return 1;
  return 0;
}

// Clears the whole event first, so a caller that still needs the old contents must copy them
// beforehand. The code has to be a real one, since the cast to Uint8 would turn NoPadButton into
// 255.
void MakeButtonEvent(SDL_Event* event, int code, bool pressed) {
  *event = SDL_Event{};
  event->type = pressed ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
  event->jbutton.type = event->type;
  event->jbutton.which = 0;
  event->jbutton.button = static_cast<Uint8>(code);
  event->jbutton.state = pressed ? SDL_PRESSED : SDL_RELEASED;
}

// After the hat or an axis moved: the stick points where the hat does, else where the axes
// do. A change releases the old code; the same motion, queued again, then presses the new.
bool StickMoved(SDL_Event* event) {
  const bool hatCentred = pad.hatX == 0 && pad.hatY == 0;
  const int code = hatCentred ? StickCode(pad.axisX, pad.axisY) : StickCode(pad.hatX, pad.hatY);
  // Axis jitter within one direction ends here, so the game sees no repeated presses.
  if (code == pad.heldStick) return false;
  if (pad.heldStick != NoPadButton) {
    // One call can hand back only one event. Going from LEFT to UP, this call returns LEFT's
    // release and queues the motion; when that comes round, heldStick is empty and UP is pressed.
    // A return to the centre needs no second event.
    SDL_Event again = *event;
    MakeButtonEvent(event, pad.heldStick, false);
    pad.heldStick = NoPadButton;
    if (code != NoPadButton) SDL_PushEvent(&again);
    return true;
  }
  // The code is a real direction here: nothing is held, and a centred stick would have matched
  // heldStick above.
  MakeButtonEvent(event, code, true);
  pad.heldStick = code;
  return true;
}

bool FromDesktopPad(SDL_Event* event) {
  switch (event->type) {
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
      const int button = event->jbutton.button;
      // SDL's button number can go up to 255, so it is checked against the table's size before
      // indexing.
      const int code = button < DesktopPadButtons ? pad.layout.padButton[button] : NoPadButton;
      if (code == NoPadButton) return false;
      MakeButtonEvent(event, code, event->type == SDL_JOYBUTTONDOWN);
      return true;
    }
    case SDL_JOYHATMOTION:
      if (event->jhat.hat != 0) return false;
      // A diagonal sets two bits of the hat value, so each axis is worked out by itself: right and
      // up give (1, -1), which is UPRIGHT.
      pad.hatX = (event->jhat.value & SDL_HAT_RIGHT)  ? 1
                 : (event->jhat.value & SDL_HAT_LEFT) ? -1
                                                      : 0;
      pad.hatY = (event->jhat.value & SDL_HAT_DOWN) ? 1 : (event->jhat.value & SDL_HAT_UP) ? -1 : 0;
      return StickMoved(event);
    case SDL_JOYAXISMOTION:
      if (event->jaxis.axis == 0) {
        pad.axisX = AxisDirection(event->jaxis.value);
      } else if (event->jaxis.axis == 1) {
        pad.axisY = AxisDirection(event->jaxis.value);
      } else {
        return false;
      }
      return StickMoved(event);
    case SDL_JOYBALLMOTION: return false;
    default: return true;
  }
}

}  // namespace

PadLayout DefaultPadLayout() {
  PadLayout layout;
  // Button 8 and those from 10 up keep this value and do nothing.
  for (int& code : layout.padButton) code = NoPadButton;
  const int firstEight[] = {A, B, X, Y, L, R, SELECT, START};
  for (int i = 0; i < 8; ++i) layout.padButton[i] = firstEight[i];
  layout.padButton[9] = ENTER;
  return layout;
}

// Fills a local layout and copies it out only on success, so a failure leaves the caller's layout
// as it was. Buttons beyond the last entry do nothing rather than keep their defaults: "B,,A" maps
// button 0 to B and 2 to A, and nothing else.
bool ParsePadLayout(const char* text, PadLayout* layout, std::string* error) {
  PadLayout parsed;
  for (int& code : parsed.padButton) code = NoPadButton;
  int button = 0;
  for (const char* entry = text;; ++button) {
    const char* end = strchr(entry, ',');
    const std::string name(entry, end ? static_cast<size_t>(end - entry) : strlen(entry));
    // Tested before the name, so a 33rd entry is refused even when empty.
    if (button >= DesktopPadButtons) {
      *error = "more than " + std::to_string(DesktopPadButtons) + " buttons";
      return false;
    }
    if (!name.empty()) {
      int code = NoPadButton;
      for (int c = 0; c < PadButtonCount; ++c) {
        if (name == padNames[c]) code = c;
      }
      if (code == NoPadButton) {
        *error = "button " + std::to_string(button) + ": unknown pad button '" + name +
                 "' (use UP, UPLEFT, ..., START, SELECT, L, R, A, B, X, Y, VOLUP, VOLDOWN, ENTER)";
        return false;
      }
      parsed.padButton[button] = code;
    }
    if (!end) break;
    entry = end + 1;
  }
  *layout = parsed;
  return true;
}

int StickCode(int x, int y) {
  // By (y + 1) * 3 + (x + 1): up-left, up, up-right, left, centre, right, down-left, down, ...
  const int codes[9] = {UPLEFT, UP, UPRIGHT, LEFT, NoPadButton, RIGHT, DOWNLEFT, DOWN, DOWNRIGHT};
  // Keeps the index below within the nine entries; (1, -1) gives 0 * 3 + 2 = 2, UPRIGHT.
  if (x < -1 || x > 1 || y < -1 || y > 1) return NoPadButton;
  return codes[(y + 1) * 3 + (x + 1)];
}

void StartDesktopPad(const PadLayout& layout) {
  pad = DesktopPad{};
  pad.started = true;
  pad.layout = layout;
}

void StopDesktopPad() { pad = DesktopPad{}; }

bool BackendKeyboardIsPad(int) { return true; }

bool BackendMapsEvent(SDL_Event* event) { return DesktopEventToPadEvent(event); }

void BackendPadOpened(SDL_Joystick*) {
  PadLayout layout = DefaultPadLayout();
  const char* text = getenv(PadLayoutVariable);
  std::string error;
  // An empty variable counts as unset; otherwise it would parse as a layout with no working
  // buttons.
  if (text && *text && !ParsePadLayout(text, &layout, &error)) {
    fprintf(stderr, "%s: %s; using the default layout\n", PadLayoutVariable, error.c_str());
    layout = DefaultPadLayout();
  }
  StartDesktopPad(layout);
}

bool DesktopEventToPadEvent(SDL_Event* event) {
  // Both the press and the release of F11 are kept from the game, but only the press toggles.
  if ((event->type == SDL_KEYDOWN || event->type == SDL_KEYUP) &&
      event->key.keysym.sym == SDLK_F11) {
    if (event->type == SDL_KEYDOWN) ToggleFullScreen();
    return false;
  }
  return pad.started ? FromDesktopPad(event) : true;
}
