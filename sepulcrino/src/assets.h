// The screen, font, 30 pictures and 4 sounds: loading, the start-up check that every one
// is there, and freeing.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>

#include <string>

#include "data_files.h"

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

// Tomb image 1..12.
inline SDL_Surface* tombImage(int number) { return tombImages[number - 1]; }

void loadImages();
void loadSounds();
void freeImages();
void freeSounds();  // also closes the audio device

// True when every picture, sound and the font is there. Otherwise prints one line on
// standard error naming the first file that is missing or unreadable.
bool assetsComplete();
