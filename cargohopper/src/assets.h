// The game's files outside the level folders in one table: each with its handle, how it is
// loaded, and the sizes the game accepts. The start-up loads, the start-up check, the later
// loads, the frees and the size rules all walk it.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include <vector>

#include "key_colour.h"
#include "picture_files.h"
#include "sfont.h"

// The pictures and fonts of the whole run, loaded once at start-up.
inline BitmapFont* smallFont = nullptr;
inline BitmapFont* bigFont = nullptr;
inline SDL_Surface* splashOneImage = nullptr;
inline SDL_Surface* splashTwoImage = nullptr;
inline SDL_Surface* menuBackground = nullptr;
inline SDL_Surface* truckRightImage = nullptr;      // facing right, gear in
inline SDL_Surface* truckRightGearImage = nullptr;  // facing right, gear out
inline SDL_Surface* truckLeftImage = nullptr;       // facing left, gear in
inline SDL_Surface* truckLeftGearImage = nullptr;   // facing left, gear out
inline SDL_Surface* stargateImage = nullptr;
inline SDL_Surface* winnerImage = nullptr;
inline SDL_Surface* cargoImage = nullptr;
inline SDL_Surface* lifeSymbolImage = nullptr;
inline SDL_Surface* flameLeftImage = nullptr;   // fireleft.png
inline SDL_Surface* flameRightImage = nullptr;  // fireright.png
inline SDL_Surface* flameUpImage = nullptr;     // fireup.png
inline SDL_Surface* flameDownImage = nullptr;   // firedown.png

// When a file is loaded: in the start-up's first part (before "Images Loaded"), in its second
// part, or later by the screen that needs it (checked at start-up all the same).
enum class Loaded { FirstAtStartUp, ThenAtStartUp, Later };

struct Asset {
  const char* path;
  SDL_Surface** picture;  // a picture's handle, else null
  BitmapFont** font;      // a font's handle (the font is made from the picture), else null
  Mix_Chunk** sound;      // a sound's handle, else null
  bool converted;         // passed through SDL_DisplayFormat
  bool keyed;             // the KeyColour is its colour key
  // Loaded together with the rows next to it that have this set, and keyed only after all
  // of them are loaded.
  bool keyedTogether;
  PictureSize sizes;  // the sizes the game accepts (pictures and fonts)
  Loaded loaded;
  const char* progressLine;  // printed after a good start-up load; null for none
};

// Every file of data/ but the score table and the levels, in loading order.
const std::vector<Asset>& AssetTable();
// The row of the picture at `path` (by file name, so a data folder anywhere counts); null
// when the table has none.
const Asset* FindAsset(const char* path);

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

// Loads the picture of the table row whose handle is `picture`, as the row says, in place of
// what the handle held. False, with the reason in SDL_GetError(), when it cannot be used;
// false too for a handle the table has no row for.
bool LoadAsset(SDL_Surface** picture);
// Loads every sound of the table not loaded yet; one that cannot be loaded stays null.
void LoadSoundsOnce();

// Loads the run's assets, prints the progress lines and pushes the first four screens. Every
// file that cannot be used is named on standard error (assetMissing is then set, no screen
// is pushed and "Done" is not printed); each progress line stands for a load that succeeded.
void LoadGameAssets(SDL_Surface* screen);

// Frees every file of the table that is loaded (the program itself leaves them to the end of
// the process) and forgets the object list, so a test can load them again.
void FreeGameAssets();

// True when every start-up-checked file can be used: those LoadGameAssets loaded in this run
// count as checked, every other one is read as what it is (picture, font or sound). Prints
// one line on standard error for each file that cannot be used.
bool AssetsComplete();
