// Loading, checking and freeing the game's pictures, sounds and font.
#include "assets.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "handheld.h"
#include "needed_files.h"
#include "safe_file.h"
#include "screens.h"
#include "surfaces.h"

SDL_Surface* screen = nullptr;
TTF_Font* font = nullptr;

SDL_Surface* backgroundImage = nullptr;
SDL_Surface* titleImage = nullptr;
SDL_Surface* endImage = nullptr;
SDL_Surface* versusImage = nullptr;
SDL_Surface* scoreBackImage = nullptr;
SDL_Surface* selectionImage = nullptr;
SDL_Surface* playerImages[PlayerImageCount] = {};
SDL_Surface* digitImages[DigitImageCount] = {};
SDL_Surface* tombImages[TombImageCount] = {};
SDL_Surface* cursorImage = nullptr;
SDL_Surface* helpImage = nullptr;

Mix_Chunk* openSound = nullptr;
Mix_Chunk* searchSound = nullptr;
Mix_Chunk* ohhSound = nullptr;
Mix_Chunk* clapSound = nullptr;

namespace {

// Sizes each picture must have to fill its place: tombs and the cursor fill a 20-pixel square
// of the field, icons and digits a 20-pixel column, the background the screen. The others
// only have to fit on the screen.
constexpr PictureSize Screen = {ScreenWidth, ScreenHeight, ScreenWidth, ScreenHeight};
constexpr PictureSize Square = {20, 20, 20, 20};
constexpr PictureSize Column = {20, 1, 20, ScreenHeight};
constexpr PictureSize OnScreen = {1, 1, ScreenWidth, ScreenHeight};

// The longest font file read: several times any usual TrueType font.
constexpr size_t FontFileLimit = 8 * 1024 * 1024;

std::vector<ImageFile> makeImageFiles() {
  std::vector<ImageFile> table = {
      {&backgroundImage, dataPath(BackgroundFile), -1, Screen},
      {&titleImage, dataPath(TitleFile), -1, OnScreen},
      {&endImage, dataPath(EndFile), 0, OnScreen},
      {&versusImage, dataPath(VersusFile), 0, OnScreen},
      {&scoreBackImage, dataPath(ScoreBackFile), 0, OnScreen},
      {&selectionImage, dataPath(SelectionFile), 0, OnScreen},
  };
  for (int i = 0; i < PlayerImageCount; ++i) {
    table.push_back({&playerImages[i], dataPath(playerFile(i + 1)), 0, Column});
  }
  for (int i = 0; i < DigitImageCount; ++i) {
    table.push_back({&digitImages[i], dataPath(digitFile(i)), 0, Column});
  }
  for (int i = 0; i < TombImageCount; ++i) {
    table.push_back({&tombImages[i], dataPath(tombFile(i + 1)), 0, Square});
  }
  table.push_back({&cursorImage, dataPath(CursorFile), 1, Square});
  table.push_back({&helpImage, dataPath(HelpFile), 1, OnScreen});
  return table;
}

struct SoundEntry {
  Mix_Chunk** handle;
  std::string path;
};

const SoundEntry soundTable[SoundCount] = {
    {&openSound, dataPath(OpenSoundFile)},
    {&clapSound, dataPath(ClapSoundFile)},
    {&ohhSound, dataPath(OhhSoundFile)},
    {&searchSound, dataPath(SearchSoundFile)},
};

// Why each file cannot be used, noted when it is loaded; empty for a usable one.
std::string imageProblems[ImageCount];
std::string soundProblems[SoundCount];
std::string fontProblem;
std::string fontBytes;  // the open font reads from here

// The reason for a file the reader refused: one text for every file that is not there or
// cannot be read, the reader's own for the rest.
std::string readProblem(const FileCheck& check, const std::string& why) {
  return check.missing || check.unreadable ? MissingOrUnreadable : why;
}

// A colour key is a raw pixel value. In a palette picture it is a palette index; in a
// true-colour picture 0 is black, which works as a key, while 1 is no colour anyone paints
// with, and a picture with an alpha channel is blitted by its alpha, its key ignored.
const char* keyProblem(const SDL_Surface* picture, int colourKey) {
  if (colourKey < 0 || picture->format->palette) return nullptr;
  if (colourKey == 0 && picture->format->Amask == 0) return nullptr;
  return "no palette, which its colour key needs";
}

// True when the rendered line has a pixel that is not wholly transparent.
bool drawsSomething(SDL_Surface* line) {
  if (!line) return false;
  SDL_LockSurface(line);
  bool seen = false;
  for (int y = 0; y < line->h && !seen; ++y) {
    for (int x = 0; x < line->w && !seen; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(PixelValue(line, x, y), line->format, &r, &g, &b, &a);
      seen = a != 0;
    }
  }
  SDL_UnlockSurface(line);
  return seen;
}

// The help screen must be drawable: every line renders and shows something.
const char* fontDrawProblem() {
  const SDL_Color white = {255, 255, 255, 0};
  for (const char* text : helpLines) {
    SDL_Surface* line = TTF_RenderText_Blended(font, text, white);
    const bool drawn = drawsSomething(line);
    SDL_FreeSurface(line);
    if (!drawn) return "draws no text";
  }
  return nullptr;
}

// The working folder when it holds no data folder: a game started from elsewhere says where
// it looked.
std::string whereItLooked() {
  struct stat info;
  if (stat(DataFolder, &info) == 0 && S_ISDIR(info.st_mode)) return "";
  char folder[4096];
  if (!getcwd(folder, sizeof folder)) return "";
  return std::string(" (no ") + DataFolder + " folder in " + folder + ")";
}

void reportProblem(const char* path, const char* why) {
  if (strcmp(why, MissingOrUnreadable) == 0) {
    fprintf(stderr, "sepulcrino: %s is %s%s\n", path, why, whereItLooked().c_str());
  } else {
    fprintf(stderr, "sepulcrino: cannot use %s (%s)\n", path, why);
  }
}

const char* problemOrNull(const std::string& problem) {
  return problem.empty() ? nullptr : problem.c_str();
}

// Every picture, every sound and the font, in this order, each with what its load noted.
std::vector<NeededFile> neededFiles() {
  std::vector<NeededFile> files;
  int i = 0;
  for (const ImageFile& image : imageFiles()) {
    const std::string* problem = &imageProblems[i++];
    files.push_back({image.path, [problem] { return problemOrNull(*problem); }});
  }
  i = 0;
  for (const SoundEntry& entry : soundTable) {
    const std::string* problem = &soundProblems[i++];
    files.push_back({entry.path, [problem] { return problemOrNull(*problem); }});
  }
  files.push_back({FontPath, [] { return problemOrNull(fontProblem); }});
  return files;
}

}  // namespace

const std::vector<ImageFile>& imageFiles() {
  static const std::vector<ImageFile> table = makeImageFiles();
  return table;
}

SDL_Surface* decodeImage(const ImageFile& image, const std::string& bytes, std::string* problem) {
  SDL_Surface* picture = DecodePngPicture(bytes, image.sizes);
  if (!picture) {
    *problem = SDL_GetError();
    return nullptr;
  }
  if (const char* why = keyProblem(picture, image.colourKey)) {
    *problem = why;
    SDL_FreeSurface(picture);
    return nullptr;
  }
  problem->clear();
  return picture;
}

void openFont() {
  TTF_Init();
  if (font) TTF_CloseFont(font);  // it reads from fontBytes, which is read anew
  font = nullptr;
  fontProblem.clear();
  std::string why;
  FileCheck check;
  if (!ReadWholeFile(FontPath.c_str(), FontFileLimit, &fontBytes, &why, &check)) {
    fontProblem = readProblem(check, why);
    return;
  }
  font = TTF_OpenFontRW(SDL_RWFromConstMem(fontBytes.data(), static_cast<int>(fontBytes.size())), 1,
                        FontPointSize);
  if (!font) {
    fontProblem = "not a TrueType font";
  } else if (const char* why = fontDrawProblem()) {
    fontProblem = why;
  }
}

void loadImages() {
  int i = 0;
  for (const ImageFile& image : imageFiles()) {
    std::string& problem = imageProblems[i++];
    std::string bytes;
    FileCheck check;
    if (ReadWholeFile(image.path.c_str(), PictureFileLimit, &bytes, &problem, &check)) {
      *image.handle = decodeImage(image, bytes, &problem);
    } else {
      *image.handle = nullptr;
      problem = readProblem(check, problem);
    }
  }
  for (const ImageFile& image : imageFiles()) {
    if (image.colourKey >= 0 && *image.handle) {
      SDL_SetColorKey(*image.handle, SDL_SRCCOLORKEY, image.colourKey);
    }
  }
}

// Each sound is read whole within its bound and handed to the mixer from memory. One it did not
// take is read again from memory for the reason, as the start-up check reads sounds: without an
// audio device the mixer takes none, and a WAV that SDL reads is then fine.
void loadSounds() {
  int i = 0;
  for (const SoundEntry& entry : soundTable) {
    std::string& problem = soundProblems[i++];
    std::string bytes;
    FileCheck check;
    *entry.handle = nullptr;
    if (!ReadWholeFile(entry.path.c_str(), SoundFileLimit, &bytes, &problem, &check)) {
      problem = readProblem(check, problem);
      continue;
    }
    const int size = static_cast<int>(bytes.size());
    *entry.handle = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), size), 1);
    const char* why =
        *entry.handle ? nullptr : SoundProblem(SDL_RWFromConstMem(bytes.data(), size));
    problem = why ? why : "";
  }
}

void freeImages() {
  for (const ImageFile& image : imageFiles()) ReleaseSurface(image.handle);
}

void freeSounds() {
  for (const SoundEntry& entry : soundTable) {
    Mix_FreeChunk(*entry.handle);
    *entry.handle = nullptr;
  }
  Mix_CloseAudio();
}

bool assetsComplete() { return CheckNeededFiles(neededFiles(), true, reportProblem); }
