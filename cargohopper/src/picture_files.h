// The game's pictures as files: which sizes the game can use for each, and loading one
// through the shared picture reader with those sizes.
#pragma once

#include <SDL/SDL.h>

#include "safe_picture.h"

// The sizes the game can use for the picture at `path`, known by its file name (so a level
// folder anywhere, as the level checker reads it, gets the level pictures' rules).
PictureSize UsableSize(const char* path);

// Decodes the picture at `path` as it is (not converted). Null, with the reason in
// SDL_GetError(), when the file is not a regular PNG file, cannot be decoded or has a size the
// game cannot use.
SDL_Surface* LoadPicture(const char* path);
