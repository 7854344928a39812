// The game's pictures as files: which sizes the game can use for each, and loading one
// without trusting the file (a regular file of bounded length, a size checked before the
// picture is decoded where the file's header tells it).
#pragma once

#include <SDL/SDL.h>

#include <cstddef>

struct PictureSize {
  int minWidth, minHeight, maxWidth, maxHeight;
};

// A picture drawn somewhere on the screen: at most the screen's size.
constexpr PictureSize SpriteSize = {1, 1, 320, 240};

// What follows the last '/' of `path`.
const char* FileName(const char* path);

// The sizes the game can use for the picture at `path`, known by its file name (so a level
// folder anywhere, as the level checker reads it, gets the level pictures' rules): the asset
// table's, the level pictures', else a sprite's.
PictureSize UsableSize(const char* path);

// True when w x h fits; otherwise false with `text` set to e.g. "616 x 460, smaller than
// 617 x 456".
bool SizeFits(const PictureSize& sizes, int w, int h, char* text, size_t textSize);

// Decodes the picture at `path` as it is (not converted). Null, with the reason in
// SDL_GetError(), when the file is not a regular file, cannot be decoded or has a size the
// game cannot use.
SDL_Surface* LoadPicture(const char* path);
