// The standard streams kept open, and start-up failures on standard error.
#include "start_up.h"

#include <SDL/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>

#include "handheld.h"

void OpenClosedStandardStreams() {
  for (int stream = 0; stream <= 2; ++stream) {
    if (fcntl(stream, F_GETFD) != -1) continue;
    // open takes the lowest free number: this one, as the lower ones are open by now.
    const int fd = open("/dev/null", stream == 0 ? O_RDONLY : O_WRONLY);
    if (fd >= 0 && fd != stream) {
      dup2(fd, stream);
      close(fd);
    }
  }
}

void ReportSilentFailure(const char* game, const char* what) {
  if (HandheldBuild) return;
  fprintf(stderr, "%s: %s: %s\n", game, what, SDL_GetError());
}

void PrintStartupFailure(const char* format, ...) {
  va_list args;
  va_start(args, format);
  if (!HandheldBuild) {
    va_list copy;
    va_copy(copy, args);
    vfprintf(stderr, format, copy);
    va_end(copy);
  }
  vprintf(format, args);
  va_end(args);
}

int StartSdl(Uint32 flags) {
  const int result = SDL_Init(flags);
  if (result == 0 || !(flags & SDL_INIT_AUDIO)) return result;
  return SDL_Init(flags & ~SDL_INIT_AUDIO);
}
