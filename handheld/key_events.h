// The keyboard as the pad. Private to handheld: the intake applies it.
#pragma once

#include <SDL/SDL.h>

// When `keyboardIsPad`, rewrites a key press or release into the press or release of
// joystick 0's button KeyToPadButton(sym), so the game handles it as that pad event. Every
// other event, and every event when a pad plays, is left as it is.
void KeyEventToPadEvent(SDL_Event* event, bool keyboardIsPad);
