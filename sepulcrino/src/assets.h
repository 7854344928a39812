// The screen, font, 30 pictures and 4 sounds: loading them through the shared safe reader,
// the start-up check that every one can be used, and freeing.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>

#include <string>
#include <vector>

#include "data_files.h"
#include "safe_picture.h"

constexpr int ImageCount = 6 + PlayerImageCount + DigitImageCount + TombImageCount + 2;
constexpr int SoundCount = 4;
inline const std::string FontPath = dataPath(FontFile);
constexpr int FontPointSize = 12;

extern SDL_Surface* screen;
extern TTF_Font* font;

extern SDL_Surface* backgroundImage;
extern SDL_Surface* titleImage;
extern SDL_Surface* endImage;  // loaded with the others; no screen shows it
extern SDL_Surface* versusImage;
extern SDL_Surface* scoreBackImage;  // marks the target digit and the score of the player on turn
extern SDL_Surface* selectionImage;
extern SDL_Surface* playerImages[PlayerImageCount];  // 1, 2 and the computer
extern SDL_Surface* digitImages[DigitImageCount];
extern SDL_Surface* tombImages[TombImageCount];  // tomb images 1..12 at 0..11
extern SDL_Surface* cursorImage;
extern SDL_Surface* helpImage;

extern Mix_Chunk* openSound;
extern Mix_Chunk* searchSound;
extern Mix_Chunk* ohhSound;
extern Mix_Chunk* clapSound;

// One picture: where its handle lives, its file, its colour key (-1: none; else the raw pixel
// value SDL_SetColorKey gets, a palette index in a palette picture) and the sizes the game can
// use.
struct ImageFile {
  SDL_Surface** handle;
  std::string path;
  int colourKey;
  PictureSize sizes;
};
// The 30 pictures in loading order.
const std::vector<ImageFile>& imageFiles();

// Decodes a picture's file contents when the game can use them: a PNG picture of a size its
// entry allows, with a palette where its colour key needs one. Null, with the reason in
// `problem`, otherwise. The colour key is not set yet.
SDL_Surface* decodeImage(const ImageFile& image, const std::string& bytes, std::string* problem);

// Tomb image 1..12.
inline SDL_Surface* tombImage(int number) { return tombImages[number - 1]; }

// Initialises SDL_ttf and opens the font at FontPointSize from its file read into memory
// (which it keeps), then draws every help line with it once: a font that opens but draws
// nothing is a problem the start-up check names.
void openFont();
void loadImages();
void loadSounds();
void freeImages();
void freeSounds();  // also closes the audio device

// True when every picture, sound and the font can be used. Otherwise prints one line on
// standard error for the first that cannot: "sepulcrino: data/X is missing or unreadable"
// (naming the working folder when it holds no data folder), or "sepulcrino: cannot use
// data/X (reason)" for a file that is there but wrong.
bool assetsComplete();
