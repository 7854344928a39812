// Preloaded (LD_PRELOAD) into a game program by scripts/frame-costs to time its start-up: at
// the first frame the game itself presents, it writes the milliseconds since the exec to the
// file named by FIRST_FRAME_REPORT and ends the program at once. FIRST_FRAME_EXEC_AT holds
// the wall-clock time of the exec in seconds (bash's EPOCHREALTIME). SDL presents on its own
// too (setting the video mode clears and flips the screen); such calls go on to SDL.
#include <SDL/SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// True when the code that called us lies in SDL itself rather than in the game.
bool CalledFromSdl(const void* caller) {
  Dl_info info;
  return dladdr(caller, &info) != 0 && info.dli_fname && strstr(info.dli_fname, "libSDL");
}

[[noreturn]] void ReportFirstFrame() {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const char* execAt = getenv("FIRST_FRAME_EXEC_AT");
  const char* report = getenv("FIRST_FRAME_REPORT");
  const double seconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
                         (execAt ? strtod(execAt, nullptr) : 0.0);
  if (FILE* file = report ? fopen(report, "w") : nullptr) {
    fprintf(file, "%.1f\n", seconds * 1000.0);
    fclose(file);
  }
  _exit(0);
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int SDL_Flip(SDL_Surface* screen) {
  if (!CalledFromSdl(__builtin_return_address(0))) ReportFirstFrame();
  return Next<int (*)(SDL_Surface*)>("SDL_Flip")(screen);
}

extern "C" void SDL_UpdateRect(SDL_Surface* screen, Sint32 x, Sint32 y, Uint32 w, Uint32 h) {
  if (!CalledFromSdl(__builtin_return_address(0))) ReportFirstFrame();
  Next<void (*)(SDL_Surface*, Sint32, Sint32, Uint32, Uint32)>("SDL_UpdateRect")(screen, x, y, w,
                                                                                 h);
}

extern "C" void SDL_UpdateRects(SDL_Surface* screen, int count, SDL_Rect* rects) {
  if (!CalledFromSdl(__builtin_return_address(0))) ReportFirstFrame();
  Next<void (*)(SDL_Surface*, int, SDL_Rect*)>("SDL_UpdateRects")(screen, count, rects);
}
