// The object list and its simple physics, all in single-precision floats.
#include "moving_objects.h"

#include "handheld.h"

// Keeps sprites in a circular, doubly linked list and moves them frame by frame. A new object
// joins just before the head, so the ring runs in order of creation. The drawing pass goes round
// it once, blitting each object before stepping it, so a new object is first shown at its starting
// position.
MovingObject* objectList = nullptr;

void ClearObjectList() { objectList = nullptr; }

MovingObject* NewMovingObject(SDL_Surface* image, int x, int y) {
  MovingObject* o = new MovingObject{};
  o->visible = 1;
  o->width = image ? image->w : 0;
  o->height = image ? image->h : 0;
  o->x = static_cast<float>(x);
  o->y = static_cast<float>(y);
  o->image = image;
  o->bounce = 100;
  if (!objectList) {
    o->next = o->prev = o;
    objectList = o;
  } else {
    // The head's prev is the last object, so appending needs no walk. With a single object, last
    // is the head itself, and both its links end up at o.
    MovingObject* last = objectList->prev;
    o->prev = last;
    o->next = objectList;
    last->next = o;
    objectList->prev = o;
  }
  return o;
}

void StepObject(MovingObject* o) {
  o->x += o->vx;
  o->y += o->vy;
  // Gravity comes after the move, so it shows one frame later: from rest with gravity 0.5, y grows
  // by 0, then 0.5, then 1.
  o->vy += o->gravity;
  const float floor = static_cast<float>(ScreenHeight - o->height);
  // With bounce 50 and vy 4, the divisor is -100 / 50 = -2 and the new vy is -2: half the speed,
  // upwards.
  if (o->y > floor) {
    o->y = floor;
    // vy * -bounce / 100, as vy / (-100 / bounce); no bounce leaves the object at rest.
    o->vy = o->bounce == 0 ? 0.0f : o->vy / (-100.0f / static_cast<float>(o->bounce));
  }
  if (o->x > static_cast<float>(ScreenWidth - o->width) || o->x < 0.0f) o->vx = -o->vx;
}

void DrawAndStepObjects(SDL_Surface* screen) {
  // The loop below reads o before it tests for the end, so an empty list must leave here.
  if (!objectList) return;
  MovingObject* o = objectList;
  do {
    if (o->visible == 1 && o->image) {
      SDL_Rect at = {static_cast<Sint16>(static_cast<int>(o->x)),
                     static_cast<Sint16>(static_cast<int>(o->y)), 0, 0};
      SDL_BlitSurface(o->image, nullptr, screen, &at);
    }
    StepObject(o);
    o = o->next;
  } while (o != objectList);
}
