// The intake's own parts. Private to handheld: its tests and the test harness reach them.
#pragma once

#include <SDL/SDL.h>

// When `keyboardIsPad`, rewrites a key press or release into the press or release of
// joystick 0's button KeyToPadButton(sym), so the game handles it as that pad event. Every
// other event, and every event when a pad plays, is left as it is.
void KeyEventToPadEvent(SDL_Event* event, bool keyboardIsPad);

// The intake as before the first OpenPad: the keyboard not yet the pad.
void ResetIntake();
