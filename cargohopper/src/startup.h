// The program: start-up, the frame loop and leaving through the system menu.
#pragma once

// SDL, screen, audio, cursor, pad and the run's assets. 0 on success, 1 on failure.
int StartCargohopper();
// The whole program; its result is main's exit status.
int RunCargohopper();
