// cargohopper's entry: the whole program lives in the game library.
#include "startup.h"

int main(int, char**) { return RunCargohopper(); }
