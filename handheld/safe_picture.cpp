// Reading a picture only when it is a PNG file of a size the game can use.
#include "safe_picture.h"

#include <SDL/SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

// libpng prints its errors and warnings on standard error itself, beside the game's own one
// line. While a picture decodes they go into a pipe instead (never blocking: a flood of
// warnings is cut short).
struct CaughtErrors {
  int savedStderr = -1;
  int pipeOut = -1;
};

CaughtErrors CatchErrors() {
  int ends[2];
  fflush(stderr);
  if (pipe(ends) != 0) return {};
  fcntl(ends[0], F_SETFL, O_NONBLOCK);
  fcntl(ends[1], F_SETFL, O_NONBLOCK);
  const CaughtErrors caught = {dup(2), ends[0]};
  dup2(ends[1], 2);
  close(ends[1]);
  return caught;
}

// What was printed while caught; standard error is itself again.
std::string ReleaseErrors(const CaughtErrors& caught) {
  if (caught.savedStderr < 0) return "";
  fflush(stderr);
  dup2(caught.savedStderr, 2);
  close(caught.savedStderr);
  std::string text;
  char chunk[512];
  ssize_t n;
  while ((n = read(caught.pipeOut, chunk, sizeof chunk)) > 0) text.append(chunk, n);
  close(caught.pipeOut);
  return text;
}

// libpng's message ("libpng error: IDAT: invalid code lengths set") as a reason.
void SetDecoderError(const std::string& printed) {
  const std::string prefix = "libpng error: ";
  const size_t at = printed.find(prefix);
  if (at == std::string::npos) return;  // SDL_image's own reason stays
  const size_t from = at + prefix.size();
  const std::string message = printed.substr(from, printed.find('\n', from) - from);
  SDL_SetError("damaged PNG file: %s", message.c_str());
}

bool Refuse(const PictureSize& sizes, int64_t w, int64_t h) {
  char text[96];
  const int cw = w > 99999 ? 99999 : static_cast<int>(w),
            ch = h > 99999 ? 99999 : static_cast<int>(h);
  if (SizeFits(sizes, cw, ch, text, sizeof text)) return false;
  SDL_SetError("%s", text);
  return true;
}

}  // namespace

bool SizeFits(const PictureSize& s, int w, int h, char* text, size_t textSize) {
  if (w >= s.minWidth && h >= s.minHeight && w <= s.maxWidth && h <= s.maxHeight) return true;
  if (s.minWidth == s.maxWidth && s.minHeight == s.maxHeight)
    snprintf(text, textSize, "%i x %i, not %i x %i", w, h, s.minWidth, s.minHeight);
  else if (s.minWidth == s.maxWidth && w != s.minWidth)
    snprintf(text, textSize, "%i x %i, not %i pixels wide", w, h, s.minWidth);
  else if (w < s.minWidth || h < s.minHeight)
    snprintf(text, textSize, "%i x %i, smaller than %i x %i", w, h, s.minWidth, s.minHeight);
  else
    snprintf(text, textSize, "%i x %i, larger than %i x %i", w, h, s.maxWidth, s.maxHeight);
  return false;
}

bool PngHeaderSize(const std::string& bytes, int64_t* w, int64_t* h) {
  static const char Signature[] = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < 24 || bytes.compare(0, 8, Signature, 8) != 0 ||
      bytes.compare(12, 4, "IHDR") != 0)
    return false;
  auto big = [&bytes](size_t at) {
    uint64_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<int64_t>(v);
  };
  *w = big(16);
  *h = big(20);
  return true;
}

SDL_Surface* DecodePngPicture(const std::string& bytes, const PictureSize& sizes) {
  int64_t w = 0, h = 0;
  if (!PngHeaderSize(bytes, &w, &h)) {
    SDL_SetError("not a PNG picture");
    return nullptr;
  }
  if (Refuse(sizes, w, h)) return nullptr;
  SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const CaughtErrors caught = CatchErrors();
  SDL_Surface* picture = IMG_LoadPNG_RW(memory);
  const std::string printed = ReleaseErrors(caught);
  SDL_RWclose(memory);
  if (!picture) {
    SetDecoderError(printed);
    return nullptr;
  }
  // A picture that decodes keeps libpng's warnings, where they would have gone.
  if (!printed.empty()) fputs(printed.c_str(), stderr);
  if (Refuse(sizes, picture->w, picture->h)) {
    SDL_FreeSurface(picture);
    return nullptr;
  }
  return picture;
}

SDL_Surface* ReadPngPicture(const char* path, const PictureSize& sizes, FileCheck* check) {
  std::string bytes, why;
  if (!ReadWholeFile(path, PictureFileLimit, &bytes, &why, check)) {
    SDL_SetError("%s", why.c_str());
    return nullptr;
  }
  return DecodePngPicture(bytes, sizes);
}
