// Headless SDL helpers for game tests.
#include "harness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "handheld.h"
#include "surfaces.h"

// When only OpenScreen fails, SDL stays initialised, so StopSdl() is still due after a null
// result.
SDL_Surface* StartSdlWithScreen(int bitsPerPixel, Uint32 videoFlags) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER | SDL_INIT_JOYSTICK) != 0) {
    fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
    return nullptr;
  }
  SDL_Surface* screen = OpenScreen(bitsPerPixel, videoFlags);
  if (!screen) fprintf(stderr, "OpenScreen failed: %s\n", SDL_GetError());
  return screen;
}

void StopSdl() { SDL_Quit(); }

void PushPadEvent(int button, bool pressed) {
  SDL_Event event = {};
  event.type = pressed ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
  event.jbutton.type = event.type;
  event.jbutton.which = 0;
  event.jbutton.button = static_cast<Uint8>(button);
  event.jbutton.state = pressed ? SDL_PRESSED : SDL_RELEASED;
  // SDL copies the event into its queue, so a local one will do.
  SDL_PushEvent(&event);
}

SDL_Event KeyEvent(SDLKey sym, bool pressed) {
  SDL_Event event = {};
  event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.type = event.type;
  event.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = sym;
  return event;
}

void PushKeyEvent(SDLKey sym, bool pressed) {
  SDL_Event event = KeyEvent(sym, pressed);
  SDL_PushEvent(&event);
}

void PushQuitEvent() {
  SDL_Event event = {};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

namespace {

// The seam takes a plain function pointer, which cannot carry a count with it, so the count lives
// here.
int padsPresent = 0;
int countPresentPads() { return padsPresent; }

}  // namespace

// Saving both the function and the count lets these objects nest: PadsPresent(1) inside
// PadsPresent(2) gives back 2 when it ends. They must end in reverse order of creation.
PadsPresent::PadsPresent(int pads)
    : previousCount_(systemSeam.countPads), previousPads_(padsPresent) {
  padsPresent = pads;
  systemSeam.countPads = countPresentPads;
}

PadsPresent::~PadsPresent() {
  systemSeam.countPads = previousCount_;
  padsPresent = previousPads_;
}

// The old value is copied before setenv can overwrite it. The members are initialised in the order
// of their declaration, so hadValue_ must stay ahead of previous_.
ScopedEnvironmentVariable::ScopedEnvironmentVariable(const char* name, const char* value)
    : name_(name), hadValue_(getenv(name) != nullptr), previous_(hadValue_ ? getenv(name) : "") {
  setenv(name, value, 1);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
  // The flag tells a variable that was set but empty from one that was not set at all.
  if (hadValue_) {
    setenv(name_.c_str(), previous_.c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

Rgb ReadRgb(SDL_Surface* surface, int x, int y) {
  Rgb colour;
  // A null surface or a point outside it gives a default Rgb instead of a read out of bounds.
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return colour;
  SDL_LockSurface(surface);
  const Uint32 value = PixelValue(surface, x, y);
  SDL_UnlockSurface(surface);
  SDL_GetRGB(value, surface->format, &colour.r, &colour.g, &colour.b);
  return colour;
}

bool LibraryShowsRle() {
  SDL_Surface* probe = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 16, 0xF800, 0x07E0, 0x001F, 0);
  if (!probe) return false;
  SDL_SetColorKey(probe, SDL_SRCCOLORKEY | SDL_RLEACCEL, 0);
  // Asked before any blit, since only the acceptance of the request matters here, not the encoding
  // itself.
  const bool shown = (probe->flags & SDL_RLEACCELOK) != 0;
  SDL_FreeSurface(probe);
  return shown;
}

std::vector<Uint32> RawPixels(SDL_Surface* surface) {
  std::vector<Uint32> pixels;
  // The surface must not be null. Pixel (x, y) ends up at index y * w + x.
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x) pixels.push_back(PixelValue(surface, x, y));
  SDL_UnlockSurface(surface);
  return pixels;
}

std::string SaveScreenshot(SDL_Surface* surface, const std::string& fileName) {
  if (!surface) return "";
  RgbImage image(surface->w, surface->h);
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) image.at(x, y) = ReadRgb(surface, x, y);
  }
  // "title.png" goes into SCREENSHOT_DIR, while "out/title.png" is used as it stands.
  const std::string path = fileName.find('/') == std::string::npos
                               ? std::string(SCREENSHOT_DIR) + "/" + fileName
                               : fileName;
  std::string error;
  if (!WriteRgbPng(image, path, &error)) {
    fprintf(stderr, "screenshot not written: %s\n", error.c_str());
    return "";
  }
  return path;
}

ChildResult RunInChild(const std::function<int()>& body) {
  ChildResult result;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return result;
  // Text still buffered at the fork would be copied into the child and come out again in its
  // captured output.
  fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeEnds[0]);
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[1]);
    exit(body());
  }
  // The parent's write end must be closed, or read() would never see the end of the output.
  close(pipeEnds[1]);
  char buffer[256];
  ssize_t n;
  while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  // Waiting comes after reading: a child that fills the pipe blocks until someone reads, and would
  // never exit.
  waitpid(pid, &status, 0);
  // A child ended by a signal has no exit status and gives -1.
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}
