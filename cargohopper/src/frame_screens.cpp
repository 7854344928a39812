// The frame screens (filled in by the frame-loop work).
#include "frame_screens.h"

int splashFrame = 0;
Uint8 menuSelection = 0;
Uint8 menuRepeatDelay = 0;
int countdownValue = 3;
Uint32 countdownTicks = 0;
SDL_Surface* outroImage = nullptr;
SDL_Surface* creditsCanvas = nullptr;
int outroFrame = 0;

int SplashOneScreen(SDL_Surface*) { return 0; }
int SplashTwoScreen(SDL_Surface*) { return 0; }
int MenuScreen(SDL_Surface*) { return 0; }
int CountdownSetupScreen(SDL_Surface*) { return 0; }
int CountdownScreen(SDL_Surface*) { return 0; }
int PauseScreen(SDL_Surface*) { return 0; }
int OutroSetupScreen(SDL_Surface*) { return 0; }
int OutroScreen(SDL_Surface*) { return 0; }
