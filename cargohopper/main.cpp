// cargohopper's entry: the whole program lives in the game library.
#include "handheld.h"
#include "startup.h"

// What each keyboard key does, for `cargohopper --keys` and ./play.
constexpr const char* Keys =
    "cursor keys: stick; 4, 6, 2, 8: A, B, X, Y; 7, 9: L, R; Return: START; Tab: SELECT; "
    "5: stick press; F2 / F1: volume";

int main(int argc, char** argv) {
  TakeDesktopOptions(argc, argv, "Cargohopper", Keys);
  return RunCargohopper();
}
