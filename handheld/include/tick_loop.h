// A game whose rules run on a repeating tick rather than in its event loop (blockdrop): handheld
// runs the tick, natively on a thread of its own, in the web page (which has one thread)
// from the waits of the event intake, so that ticks and events take turns there.
#pragma once

#include <SDL/SDL.h>

// Runs `tick` again and again, one tick at a time: the first `firstWait` milliseconds after
// this call, each next one the number of milliseconds the previous tick returned after that
// tick ended (it is handed the previous wait). `afterTick`, when given, runs after each tick,
// once a recording has noted the tick's end. Natively every tick runs on the tick thread,
// never on the caller's; a recording or replay brackets each one (see NextEvent).
void StartTickLoop(Uint32 (*tick)(Uint32 wait), Uint32 firstWait, void (*afterTick)() = nullptr);

// Stops the ticks and returns once a tick that was running has finished. Does nothing when
// none were started.
void StopTickLoop();
