// blockdrop's own seam. The clock that seeds the piece generator and the hand-back to the
// system menu are handheld's system seam.
#pragma once

// Called on the tick thread after every tick when set (before StartTick); the game sets none.
// Tests count ticks with it, so that the counting, an atomic read-modify-write, stays out of
// the game: before ARMv6 that compiles to a kernel helper the handheld's kernel lacks.
extern void (*afterTick)();
