// The explosion (filled in by the flight work).
#include "explosion.h"

Particle particles[ParticleCount] = {};
int explosionFrame = 0;

void StartExplosion(int, int) {}
int StepExplosion(SDL_Surface*, int, int) { return 1; }
void PutPixel(SDL_Surface*, int, int, Uint32) {}
