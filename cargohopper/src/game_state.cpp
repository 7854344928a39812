// The game-wide state with its values at program start.
#include "game_state.h"

// Holds globals that the level loader and HUD access directly; each starting number here is
// repeated in ResetGameState, so change both together.
int currentLevel = 0;
float money = 0.0f;
int lives = TrucksPerGame;
float fee = CargoFee;
int target = 0;
int pickupPlatform = 0;
int dropPlatform = 0;
int routeIndex = 0;
int landedOn = 0;
int gearDown = 0;
int exploding = 0;
int thrusting = 0;
int landingArmed = 0;
// SDL_mixer numbers its channels from 0, so 0 could not mean none.
int thrustChannel = -1;
MovingObject* truck = nullptr;
MovingObject* cargoMarker = nullptr;

void ResetGameState() {
  currentLevel = 0;
  money = 0.0f;
  lives = TrucksPerGame;
  fee = CargoFee;
  target = pickupPlatform = dropPlatform = routeIndex = 0;
  landedOn = gearDown = exploding = thrusting = landingArmed = 0;
  thrustChannel = -1;
}
