// Start-up and leaving (filled in by the frame-loop work).
#include "startup.h"

int StartCargohopper() { return 1; }
int RunCargohopper() { return 0; }
