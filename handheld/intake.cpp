// The one way in for events, and the brackets of a tick thread's ticks.
#include "intake.h"

#include "backend.h"
#include "handheld.h"
#include "session.h"

namespace {

bool keyboardIsPad = false;  // decided by OpenPad

}  // namespace

SDL_Joystick* OpenPad() {
  SDL_Joystick* pad = SDL_JoystickOpen(0);
  // Decided from the pad count even when the open above gave null, so a missing pad still settles
  // who plays.
  keyboardIsPad = BackendKeyboardIsPad(CountPads());
  if (pad) BackendPadOpened(pad);
  return pad;
}

bool KeyboardIsPad() { return keyboardIsPad; }

void ResetIntake() { keyboardIsPad = false; }

bool TakeLiveEvent(SDL_Event* event, EventWait how) {
  for (;;) {
    const int taken = how == EventWait::Wait ? BackendWaitEvent(event) : SDL_PollEvent(event);
    if (!taken) return false;
    // An event the back-end does not pass on is dropped and the next one fetched, so false means
    // an empty queue or a failed wait, not a swallowed event.
    if (!BackendMapsEvent(event)) continue;
    KeyEventToPadEvent(event, keyboardIsPad);
    return true;
  }
}

bool NextEvent(SDL_Event* event, EventWait how) {
  if (SessionActive()) return SessionNextEvent(event, how);
  return TakeLiveEvent(event, how);
}

bool TickBegins() { return !SessionActive() || SessionTickBegins(); }

void TickEnds() {
  if (SessionActive()) SessionTickEnds();
}

void StartTicks() {
  if (SessionActive()) SessionStartTicks();
}

void StopTicks() {
  if (SessionActive()) SessionStopTicks();
}

// && binds tighter than ?:, so the wait is 0 only when a session is active and unpaced.
Uint32 PacedWait(Uint32 ms) { return SessionActive() && SessionUnpaced() ? 0 : ms; }
