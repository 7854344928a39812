// Sprites with a position, a speed, gravity and a bounce off the screen's bottom edge, kept
// in one circular list that is drawn and stepped once per flight frame.
#pragma once

#include <SDL/SDL.h>

struct MovingObject {
  Uint8 visible;      // 0: moved but not drawn
  int width, height;  // of the picture at creation; govern the edge tests
  float x, y;         // top-left corner, screen pixels
  SDL_Surface* image;
  float vx, vy;   // pixels per frame, positive right and down
  Uint8 bounce;   // percentage of the downward speed kept, reversed, at the bottom edge
  float gravity;  // added to vy every frame
  MovingObject* next;
  MovingObject* prev;
};

// The first object of the circular list; null when empty.
extern MovingObject* objectList;

// Forgets every object (nothing is freed: objects live as long as the program).
void ClearObjectList();
// A visible object at rest with bounce 100 and no gravity, appended at the list's end.
MovingObject* NewMovingObject(SDL_Surface* image, int x, int y);
// One frame of motion: move, then gravity, then the bottom and side edges.
void StepObject(MovingObject* o);
// Draws each object where it stands (if visible), then steps it, in list order.
void DrawAndStepObjects(SDL_Surface* screen);
