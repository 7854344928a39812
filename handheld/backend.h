// What a back-end (device/, desktop/, web/, one folder of sources each, picked by the build) gives
// the common code, besides the public calls it defines itself: TakeDesktopOptions, OpenScreen,
// PresentScreen, PresentScreenRect and DisplayFormat. Private to handheld.
#pragma once

#include <SDL/SDL.h>

#include <condition_variable>
#include <functional>
#include <mutex>

// Whether the keyboard plays as the pad when `pads` pads are present.
bool BackendKeyboardIsPad(int pads);

// Called by OpenPad after SDL_JoystickOpen(0) gave `pad` (not null).
void BackendPadOpened(SDL_Joystick* pad);

// The back-end's own mapping of an event the game is about to take; false when the event
// reaches no game.
bool BackendMapsEvent(SDL_Event* event);

// What the common code gives a back-end: each presented frame, after it was shown, for a
// recording or replay to hash (blockdrop presents on its tick thread).
void FramePresented(SDL_Surface* frame);

// The intake's wait for the game's next event, as SDL_WaitEvent: natively SDL's own; in the page
// the due ticks of the tick loop run while it waits.
int BackendWaitEvent(SDL_Event* event);

// Waits, `lock` held around every look, until `ready()`: natively until another thread (the
// tick thread) changes the state and notifies `changed`; in the page, whose one thread must
// make the change itself, by running the tick loop's due ticks meanwhile.
void BackendWait(std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                 const std::function<bool()>& ready);
