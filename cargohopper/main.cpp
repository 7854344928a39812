// cargohopper's entry: the whole program lives in the game library.
#include "handheld.h"
#include "start_up.h"
#include "startup.h"

int main(int argc, char** argv) {
  OpenClosedStandardStreams();
  TakeDesktopOptions(argc, argv, "Cargohopper");
  return RunCargohopper();
}
