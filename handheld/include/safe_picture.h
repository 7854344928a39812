// Pictures read without trusting the file: a regular PNG file within a bound, of a size the
// game can use, its size read from the file's header before anything is decoded.
#pragma once

#include <SDL/SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "safe_file.h"

// The sizes a game can use for one picture, in pixels.
struct PictureSize {
  int minWidth, minHeight, maxWidth, maxHeight;
};

// The longest picture file read: a 1024 x 1024 picture of 32-bit pixels that does not
// compress, with room to spare.
constexpr size_t PictureFileLimit = 8 * 1024 * 1024;

// True when w x h fits; otherwise false with `text` set to e.g. "616 x 460, smaller than
// 617 x 456".
bool SizeFits(const PictureSize& sizes, int w, int h, char* text, size_t textSize);

// Width and height from a PNG file's header. False when the bytes do not start as a PNG file.
bool PngHeaderSize(const std::string& bytes, int64_t* w, int64_t* h);

// Decodes a PNG picture as it is (not converted) when its size fits: a size given in the
// header is checked before the picture is decoded. Null, with the reason in SDL_GetError(),
// for anything else ("not a PNG picture", the decoder's reason, the size).
SDL_Surface* DecodePngPicture(const std::string& bytes, const PictureSize& sizes);

// The picture at `path`: a regular file of at most PictureFileLimit bytes, decoded as above.
// Null with the reason in SDL_GetError(); `check` tells a missing or unreadable file apart.
SDL_Surface* ReadPngPicture(const char* path, const PictureSize& sizes, FileCheck* check = nullptr);
