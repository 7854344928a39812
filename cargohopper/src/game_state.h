// The state of a game that lives for the whole run: level, money, trucks, route and the
// flight's flags.
#pragma once

#include "moving_objects.h"

constexpr int TrucksPerGame = 4;   // lives when a game starts
constexpr float CargoFee = 10.0f;  // dollars, every new cargo

extern int currentLevel;
extern float money;  // dollars
extern int lives;    // trucks left, the flying one included
extern float fee;    // dollars the current cargo pays on delivery
extern int target;   // platform to land on next; 0: pass the stargate
extern int pickupPlatform;
extern int dropPlatform;
extern int routeIndex;
extern int landedOn;  // platform number the truck stands on; 0 while not landed
extern int gearDown;
extern int exploding;
extern int thrusting;
extern int landingArmed;   // 1 while the next landing is still to be evaluated
extern int thrustChannel;  // mixer channel of the rocket loop; -1 when none plays
extern MovingObject* truck;
extern MovingObject* cargoMarker;

// Puts the numbers and flags above back to their program-start values; the truck and the
// cargo marker, which live for the whole run, are kept.
void ResetGameState();
