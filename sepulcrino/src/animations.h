// The four timed sequences: a tomb opening, an occupant looking around, the discovery
// pause and the result screen, each started with its sound and counted in frames.
#pragma once

#include <SDL/SDL.h>

constexpr int OpeningLength = 15;        // frames
constexpr int OpeningSecondImageAt = 6;  // frames left from which the lid shows open
constexpr int SearchLength = 50;         // frames
constexpr int SearchImageLength = 6;     // frames per occupant image
constexpr int DiscoveryLength = 50;      // frames
constexpr int ResultHoldLength = 150;    // frames after the loser has faded out
constexpr int ResultFadeStep = 5;        // alpha per frame
constexpr int ResultSlideStep = 2;       // pixels per frame
constexpr int ResultSlideEnd = 144;      // the winner's row slides while x is at most this

extern int openingTomb;  // -1: none
extern int openingFrames;
extern bool openingWasStuck;
extern int searchTomb;  // -1: none
extern int searchFrames;
extern int searchStep;
extern int searchImage;  // 0..3
extern int discoveryFrames;
extern int resultAlpha;
extern int resultFrames;
extern SDL_Rect resultPos1, resultPos2;

void startOpening(int tomb);
void startSearch(int tomb);
void startDiscovery();
void startResult();

void drawOpening();
void drawSearch();
void drawDiscovery();
void drawResult();
