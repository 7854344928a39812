// Turns a drawn true-colour picture into a palette picture of at most 256 colours, which
// SDL blits to the screen through a lookup table instead of converting every pixel.
#pragma once

#include "image_files.h"

// A picture with at most `maxColours` (1 to 256) distinct colours keeps them exactly.
// Otherwise the colours are split into `maxColours` groups, each time halving the group
// that spans the widest range on one channel, so that no colour ends up far from its
// palette entry, the middle of its group; each pixel then takes the nearest entry. The
// same picture always gives the same palette and pixels.
IndexedImage ReduceToPalette(const RgbImage& image, int maxColours = 256);
