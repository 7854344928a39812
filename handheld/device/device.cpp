// The handheld's own back-end: the video mode itself, SDL_Flip and SDL_UpdateRect, joystick 0
// as it is, the keyboard only without a pad, and no command-line options.
#include "backend.h"
#include "handheld.h"

void TakeDesktopOptions(int, char**, const char*) {}

SDL_Surface* OpenScreen(int bitsPerPixel, Uint32 videoFlags) {
  return SDL_SetVideoMode(ScreenWidth, ScreenHeight, bitsPerPixel, videoFlags);
}

int PresentScreen(SDL_Surface* screen) { return SDL_Flip(screen); }

void PresentScreenRect(SDL_Surface* screen, Sint32 x, Sint32 y, Uint32 w, Uint32 h) {
  SDL_UpdateRect(screen, x, y, w, h);
}

SDL_Surface* DisplayFormat(SDL_Surface* picture) { return SDL_DisplayFormat(picture); }

bool BackendKeyboardIsPad(int pads) { return pads == 0; }

void BackendPadOpened(SDL_Joystick*) {}

bool BackendMapsEvent(SDL_Event*) { return true; }
