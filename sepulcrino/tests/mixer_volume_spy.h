// Counts calls of SDL_mixer's Mix_Volume in the test program (mixer_volume_spy.cpp).
#pragma once

extern int mixVolumeCalls;
