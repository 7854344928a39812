// The program: start-up, the frame loop and leaving through the system menu.
#pragma once

// What each keyboard key does, in one line: `cargohopper --keys` prints it for ./play.
constexpr const char* CargohopperKeys =
    "cursor keys: stick; 4, 6, 2, 8: A, B, X, Y; 7, 9: L, R; Return: START; Tab: SELECT; "
    "5: stick press; F2 / F1: volume";

// SDL, screen, audio, cursor, pad and the run's assets. 0 on success, 1 on failure.
int StartCargohopper();
// The whole program; its result is main's exit status.
int RunCargohopper();
