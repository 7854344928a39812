// A desktop game whose X display goes away (the session ends, the server dies) ends at once,
// with one line. Xlib's own handler exits through the games' exit handlers, whose SDL_Quit
// then waits on the dead connection for good under SDL 2 (sdl12-compat).
#include <X11/Xlib.h>
#include <errno.h>
#include <stdio.h>
#include <unistd.h>

#include "desktop.h"

namespace {

int EndOnLostDisplay(Display*) {
  // Nothing may touch the connection from here on, and stdio may be in any state.
  dprintf(STDERR_FILENO, "%s: lost the connection to the display\n", program_invocation_short_name);
  _exit(1);
}

}  // namespace

void WatchForLostDisplay() { XSetIOErrorHandler(EndOnLostDisplay); }
