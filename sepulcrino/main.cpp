// sepulcrino's entry: the whole program lives in the game library.
#include "handheld.h"
#include "startup.h"

// What each keyboard key does, for `sepulcrino --keys` and ./play.
constexpr const char* Keys =
    "cursor keys: stick; 4, 6, 2, 8: A, B, X, Y (start a game, open a tomb, leave the help); "
    "Return: START (give up, quit from the title); F2 / F1: volume; closing the window quits";

int main(int argc, char** argv) {
  TakeDesktopOptions(argc, argv, "Sepulcrino", Keys);
  return runSepulcrino();
}
