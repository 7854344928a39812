// The end screens (filled in by the scores work).
#include "end_screens.h"

#include "screen_stack.h"

int WinnerScreen(SDL_Surface*) {
  PopScreen();
  return 0;
}
int GameOverSetupScreen(SDL_Surface*) {
  PopScreen();
  return 0;
}
int NameEntryScreen(SDL_Surface*) {
  PopScreen();
  return 0;
}
int ScoresSetupScreen(SDL_Surface*) {
  PopScreen();  // placeholder until the score table exists
  return 0;
}
int ScoresScreen(SDL_Surface*) {
  PopScreen();
  return 0;
}
