// The crashed truck's explosion: 200 particles in random colours, flying apart for 51 frames.
#pragma once

#include <SDL/SDL.h>

constexpr int ParticleCount = 200;

struct Particle {
  float x, y;    // screen pixels
  float vx, vy;  // pixels per frame
  float drift;   // pixels per frame, added to both coordinates
};

extern Particle particles[ParticleCount];
extern int explosionFrame;  // 0 when none runs, else the frames it has run

void StartExplosion(int x, int y);
// One frame of the explosion of a truck at (x, y); 1 on its last frame.
int StepExplosion(SDL_Surface* screen, int x, int y);
// Writes one raw pixel inside the 320x240 screen; nothing outside it.
void PutPixel(SDL_Surface* s, int x, int y, Uint32 colour);
