// A window scale the display cannot hold is used as asked, with one line that says so.
#pragma once

#include <string>

// The line that says a window of this scale is larger than the display; empty when it fits
// or the display's size is unknown.
std::string OversizeNote(int scale, int displayWidth, int displayHeight);
