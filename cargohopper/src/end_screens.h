// The end of a game: winner picture, name entry, and the score table shown from the menu.
#pragma once

#include <SDL/SDL.h>

// The name entry's state.
extern char nameLetters[3];  // capitals A to Z
extern int nameCursor;       // letter being edited, 0 to 2
extern int blinkFrame;       // 0 to 29; the edited letter is hidden above 25
extern char levelText[32];
extern char moneyText[64];
extern SDL_Surface* nameEntryBackground;  // loaded for each name entry, freed when it ends
extern SDL_Surface* scoresBackground;     // loaded for each visit of the table, freed after

int WinnerScreen(SDL_Surface* screen);
int GameOverSetupScreen(SDL_Surface* screen);
int NameEntryScreen(SDL_Surface* screen);
int ScoresSetupScreen(SDL_Surface* screen);
int ScoresScreen(SDL_Surface* screen);
