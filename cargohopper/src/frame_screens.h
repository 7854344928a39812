// The screens that frame the game: splash pictures, title menu, countdown, pause and the
// closing picture.
#pragma once

#include <SDL/SDL.h>

extern int splashFrame;
extern Uint8 menuSelection;  // 0 "Start Game", 1 "Scores", 2 "Quit"
extern Uint8 menuRepeatDelay;
extern int countdownValue;
extern Uint32 countdownTicks;
extern SDL_Surface* outroImage;
extern SDL_Surface* creditsCanvas;
extern int outroFrame;

int SplashOneScreen(SDL_Surface* screen);
int SplashTwoScreen(SDL_Surface* screen);
int MenuScreen(SDL_Surface* screen);
int CountdownSetupScreen(SDL_Surface* screen);
int CountdownScreen(SDL_Surface* screen);
int PauseScreen(SDL_Surface* screen);
int OutroSetupScreen(SDL_Surface* screen);
int OutroScreen(SDL_Surface* screen);

// Puts the screen state back to its values at program start and frees the closing picture
// and the credits canvas (for tests that run the screens again).
void ResetFrameScreens();
