// A recording or replay of one run, in portable code: a back-end asks for one from its command
// line; the intake, the system seam and the presenting pass through it. Private to handheld.
#pragma once

#include <SDL/SDL.h>

#include <ctime>
#include <string>

#include "handheld.h"

enum class SessionMode {
  None,    // play as usual
  Record,  // note everything taken from outside
  Replay,  // play the recording back at the game's own speed, then hand over to the player
  Check,   // play it back unpaced and compare every noted frame hash; then the program ends
};

// Starts one before SDL starts; false, with one line on standard error, when the file cannot be
// written or is no recording of this game that this program can replay.
bool BeginRecording(const std::string& path, const std::string& game);
bool BeginReplay(const std::string& path, const std::string& game, bool check);

// Ends the session: a recording gets its end line; a check compares the end and ends the
// program with exit status 1 when it differs. Called before the exec of the system menu and at
// exit; the second call does nothing.
void FinishSession();

// What the intake and the system seam call while a session runs (SessionActive()).
bool SessionActive();
bool SessionNextEvent(SDL_Event* event, EventWait how);
Uint32 SessionTicks();
void SessionDelay(Uint32 ms);
void SessionSeedRandom(unsigned seed);
time_t SessionTime();
bool SessionTickBegins();
void SessionTickEnds();
void SessionStartTicks();
void SessionStopTicks();
bool SessionUnpaced();

// Takes the game's next live event as the intake maps it (in intake.cpp), for the session to
// note.
bool TakeLiveEvent(SDL_Event* event, EventWait how);
