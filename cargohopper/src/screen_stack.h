// The stack of screens: the top record's handler runs once per frame and may push and pop.
#pragma once

#include <SDL/SDL.h>

typedef int (*ScreenHandler)(SDL_Surface* screen);

struct ScreenRecord {
  ScreenHandler handler;
  ScreenRecord* below;  // null at the bottom
};

extern ScreenRecord* topScreen;  // null when the stack is empty

void PushScreen(ScreenHandler handler);
void PopScreen();  // only on a non-empty stack
void EmptyScreenStack();
