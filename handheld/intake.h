// The intake's own parts. Private to handheld: its tests and the test harness reach them.
#pragma once

#include <SDL/SDL.h>

// When `keyboardIsPad`, rewrites a key press or release into the press or release of
// joystick 0's button KeyToPadButton(sym), so the game handles it as that pad event. Every
// other event, and every event when a pad plays, is left as it is.
void KeyEventToPadEvent(SDL_Event* event, bool keyboardIsPad);

// The intake as before the first OpenPad: the keyboard not yet the pad.
void ResetIntake();

// The tick loop's brackets (tick_loop.h), around every tick, on the thread that runs it: a
// recording notes each event with the tick before which it was taken, and a replay hands it
// over before that same tick. TickBegins returns false when the ticks are stopping
// (StopTicks). Outside a recording or replay they do nothing.
bool TickBegins();
void TickEnds();
// Around the tick loop's life, on the main thread: StartTicks before the first tick, StopTicks
// before the loop is waited for (so that a waiting TickBegins lets it go).
void StartTicks();
void StopTicks();
// The wait before a tick: `ms`, or 0 while a replay checks a recording unpaced.
Uint32 PacedWait(Uint32 ms);
