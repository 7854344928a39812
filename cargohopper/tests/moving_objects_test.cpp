// Moving objects: the bottom edge's bounce, the side reversal, a swapped picture, and the
// list's order of appending and drawing.
#include "moving_objects.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

SDL_Surface* Picture(int width, int height, Uint16 colour) {
  SDL_Surface* s =
      SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 16, 0xF800, 0x07E0, 0x001F, 0);
  SDL_FillRect(s, nullptr, colour);
  return s;
}

Uint16 Pixel16(SDL_Surface* s, int x, int y) {
  return *reinterpret_cast<Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + 2 * x);
}

// Each test starts with an empty list and leaves the list as it found it; its objects and
// pictures are freed (the game never frees them, a test must).
class MovingObjects : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = objectList;
    ClearObjectList();
  }
  void TearDown() override {
    for (MovingObject* o : made_) delete o;
    for (SDL_Surface* s : pictures_) SDL_FreeSurface(s);
    objectList = saved_;
  }
  MovingObject* Make(int width, int height, int x, int y, Uint16 colour = 0xFFFF) {
    pictures_.push_back(Picture(width, height, colour));
    made_.push_back(NewMovingObject(pictures_.back(), x, y));
    return made_.back();
  }
  SDL_Surface* Keep(SDL_Surface* s) {
    pictures_.push_back(s);
    return s;
  }

 private:
  MovingObject* saved_ = nullptr;
  std::vector<MovingObject*> made_;
  std::vector<SDL_Surface*> pictures_;
};

TEST_F(MovingObjects, NewObjectIsAtRestWithItsPicturesSize) {
  MovingObject* o = Make(24, 20, 7, 9);
  EXPECT_EQ(o->visible, 1);
  EXPECT_EQ(o->width, 24);
  EXPECT_EQ(o->height, 20);
  EXPECT_EQ(o->x, 7.0f);
  EXPECT_EQ(o->y, 9.0f);
  EXPECT_EQ(o->vx, 0.0f);
  EXPECT_EQ(o->vy, 0.0f);
  EXPECT_EQ(o->bounce, 100);
  EXPECT_EQ(o->gravity, 0.0f);
}

TEST_F(MovingObjects, BottomEdgeKeepsThePercentageOfTheFallingSpeed) {
  struct Case {
    Uint8 bounce;
    float vyAfter;
  };
  const Case cases[] = {{100, -2.0f}, {50, -1.0f}, {0, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.bounce));
    MovingObject* o = Make(10, 10, 0, 229);  // floor at 230
    o->vy = 2.0f;
    o->bounce = c.bounce;
    StepObject(o);
    EXPECT_EQ(o->y, 230.0f);
    EXPECT_EQ(o->vy, c.vyAfter);
  }
}

TEST_F(MovingObjects, NoBounceStaysOnTheFloorUnderGravity) {
  MovingObject* o = Make(24, 24, 100, 200);
  o->bounce = 0;
  o->gravity = 0.05f;
  o->vy = 3.0f;
  for (int frame = 0; frame < 12; ++frame) StepObject(o);  // falls from 200 to the floor
  EXPECT_EQ(o->y, 216.0f);
  // On the floor the speed gathers one frame of gravity, and the next move puts the object
  // back on the edge with no speed: it never bounces up.
  for (int frame = 0; frame < 10; ++frame) {
    StepObject(o);
    EXPECT_EQ(o->y, 216.0f);
    EXPECT_LE(o->vy, 0.05f);
    EXPECT_GE(o->vy, 0.0f);
  }
}

TEST_F(MovingObjects, GravityActsFromTheNextFrame) {
  MovingObject* o = Make(10, 10, 0, 100);
  o->gravity = 0.5f;
  StepObject(o);
  EXPECT_EQ(o->y, 100.0f);
  EXPECT_EQ(o->vy, 0.5f);
  StepObject(o);
  EXPECT_EQ(o->y, 100.5f);
}

TEST_F(MovingObjects, SideEdgesReverseTheSpeedWithoutMovingTheObjectBack) {
  struct Case {
    float x, vx;
    float xAfter, vxAfter;
  };
  const Case cases[] = {
      {0.5f, -1.0f, -0.5f, 1.0f},     // past the left edge
      {299.5f, 1.0f, 300.5f, -1.0f},  // past 320 - width
      {300.0f, 0.0f, 300.0f, 0.0f},   // on the right edge: not past it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    MovingObject* o = Make(20, 10, 0, 50);
    o->x = c.x;
    o->vx = c.vx;
    StepObject(o);
    EXPECT_EQ(o->x, c.xAfter);
    EXPECT_EQ(o->vx, c.vxAfter);
  }
}

TEST_F(MovingObjects, ObjectLeftOfTheEdgeIsDrawnAtXZero) {
  SDL_Surface* screen = Keep(Picture(320, 240, 0));
  MovingObject* o = Make(4, 4, 0, 10, 0xF800);
  o->x = 0.5f;
  o->vx = -1.0f;
  DrawAndStepObjects(screen);  // drawn at 0, then moved to -0.5
  SDL_FillRect(screen, nullptr, 0);
  DrawAndStepObjects(screen);  // -0.5 truncates to 0
  EXPECT_EQ(Pixel16(screen, 0, 10), 0xF800);
  EXPECT_EQ(Pixel16(screen, 3, 10), 0xF800);
  EXPECT_EQ(Pixel16(screen, 4, 10), 0);
  EXPECT_EQ(o->x, 0.5f);  // and came back
}

TEST_F(MovingObjects, SwappedPictureKeepsTheSizeOfTheFirst) {
  SDL_Surface* screen = Keep(Picture(320, 240, 0));
  MovingObject* o = Make(10, 10, 0, 225, 0x07E0);
  o->image = Keep(Picture(20, 30, 0x001F));
  o->vy = 10.0f;
  o->bounce = 0;
  DrawAndStepObjects(screen);
  EXPECT_EQ(o->width, 10);
  EXPECT_EQ(o->height, 10);
  EXPECT_EQ(o->y, 230.0f);                      // the floor of the first picture's height
  EXPECT_EQ(Pixel16(screen, 19, 225), 0x001F);  // the new picture is what is drawn
}

TEST_F(MovingObjects, ListKeepsTheOrderOfCreationAndDrawsInIt) {
  SDL_Surface* screen = Keep(Picture(320, 240, 0));
  MovingObject* first = Make(8, 8, 50, 50, 0xF800);
  MovingObject* second = Make(8, 8, 50, 50, 0x07E0);
  MovingObject* third = Make(8, 8, 50, 50, 0x001F);
  EXPECT_EQ(objectList, first);
  EXPECT_EQ(first->next, second);
  EXPECT_EQ(second->next, third);
  EXPECT_EQ(third->next, first);
  EXPECT_EQ(first->prev, third);
  EXPECT_EQ(third->prev, second);
  DrawAndStepObjects(screen);
  EXPECT_EQ(Pixel16(screen, 52, 52), 0x001F);  // the last made is drawn over the others

  // An invisible object is not drawn but still moves; each object is drawn where it stood
  // before this frame's move.
  third->visible = 0;
  third->vx = 5.0f;
  second->vy = 20.0f;
  SDL_FillRect(screen, nullptr, 0);
  DrawAndStepObjects(screen);
  EXPECT_EQ(Pixel16(screen, 52, 52), 0x07E0);
  EXPECT_EQ(third->x, 55.0f);
  EXPECT_EQ(second->y, 70.0f);
}

TEST_F(MovingObjects, EmptyListDrawsNothing) {
  SDL_Surface* screen = Keep(Picture(16, 16, 0));
  DrawAndStepObjects(screen);
  EXPECT_EQ(Pixel16(screen, 0, 0), 0);
}

}  // namespace
