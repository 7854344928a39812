// The pictures and fonts of the whole run, loaded once at start-up, and the colour key that
// every transparent picture uses.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include "key_colour.h"
#include "sfont.h"

extern BitmapFont* smallFont;
extern BitmapFont* bigFont;
extern SDL_Surface* splashOneImage;
extern SDL_Surface* splashTwoImage;
extern SDL_Surface* menuBackground;
extern SDL_Surface* truckRightImage;      // facing right, gear in
extern SDL_Surface* truckRightGearImage;  // facing right, gear out
extern SDL_Surface* truckLeftImage;       // facing left, gear in
extern SDL_Surface* truckLeftGearImage;   // facing left, gear out
extern SDL_Surface* stargateImage;
extern SDL_Surface* winnerImage;
extern SDL_Surface* cargoImage;
extern SDL_Surface* lifeSymbolImage;
extern SDL_Surface* flameLeftImage;   // fireleft.png
extern SDL_Surface* flameRightImage;  // fireright.png
extern SDL_Surface* flameUpImage;     // fireup.png
extern SDL_Surface* flameDownImage;   // firedown.png

// Set once a needed file was missing or unreadable: the program then ends with status 1.
extern bool assetMissing;

// Loads a picture (see LoadPicture: a regular file with a size the game can use) and converts
// it to the screen's format (the original is freed); keyed pictures get the KeyColour as
// colour key. Null, with the reason in SDL_GetError(), when it cannot be used.
SDL_Surface* LoadConverted(const char* path, bool keyed);
// Makes the KeyColour the picture's colour key; nothing for a null picture.
void KeyPicture(SDL_Surface* picture);
// The one line on standard error for a file the game cannot use; sets assetMissing.
void ReportBadAsset(const char* path, const char* why = "missing or unreadable");

// Loads the run's assets, prints the progress lines and pushes the first four screens. Every
// file that cannot be used is named on standard error (assetMissing is then set, no screen
// is pushed and "Done" is not printed); each progress line stands for a load that succeeded.
void LoadGameAssets(SDL_Surface* screen);

// Frees what LoadGameAssets loaded (the program itself leaves them to the end of the
// process) and forgets the object list, so a test can load them again.
void FreeGameAssets();

// True when every start-up-checked file can be used: those LoadGameAssets loaded in this run
// count as checked, every other one is read as what it is (picture, font or sound). Prints
// one line on standard error for each file that cannot be used.
bool AssetsComplete();
