// A plain last-in, first-out stack of screen records.
#include "screen_stack.h"

ScreenRecord* topScreen = nullptr;

void PushScreen(ScreenHandler handler) { topScreen = new ScreenRecord{handler, topScreen}; }

void PopScreen() {
  ScreenRecord* old = topScreen;
  topScreen = old->below;
  delete old;
}

void EmptyScreenStack() {
  while (topScreen) PopScreen();
}
