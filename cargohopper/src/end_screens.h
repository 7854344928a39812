// The end of a game: winner picture, name entry, and the score table shown from the menu.
#pragma once

#include <SDL/SDL.h>

int WinnerScreen(SDL_Surface* screen);
int GameOverSetupScreen(SDL_Surface* screen);
int NameEntryScreen(SDL_Surface* screen);
int ScoresSetupScreen(SDL_Surface* screen);
int ScoresScreen(SDL_Surface* screen);
