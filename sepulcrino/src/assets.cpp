// Loading, checking and freeing the game's pictures, sounds and font.
#include "assets.h"

#include <SDL/SDL_image.h>

#include <cstdio>
#include <string>
#include <vector>

#include "handheld.h"
#include "needed_files.h"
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

// Every picture in loading order, with its file and colour key (-1: none).
struct ImageEntry {
  SDL_Surface** handle;
  std::string path;
  int colourKey;
};

std::vector<ImageEntry> imageTable() {
  std::vector<ImageEntry> table = {
      {&backgroundImage, dataPath(BackgroundFile), -1},
      {&titleImage, dataPath(TitleFile), -1},
      {&endImage, dataPath(EndFile), 0},
      {&versusImage, dataPath(VersusFile), 0},
      {&scoreBackImage, dataPath(ScoreBackFile), 0},
      {&selectionImage, dataPath(SelectionFile), 0},
  };
  for (int i = 0; i < PlayerImageCount; ++i) {
    table.push_back({&playerImages[i], dataPath(playerFile(i + 1)), 0});
  }
  for (int i = 0; i < DigitImageCount; ++i) {
    table.push_back({&digitImages[i], dataPath(digitFile(i)), 0});
  }
  for (int i = 0; i < TombImageCount; ++i) {
    table.push_back({&tombImages[i], dataPath(tombFile(i + 1)), 0});
  }
  table.push_back({&cursorImage, dataPath(CursorFile), 1});
  table.push_back({&helpImage, dataPath(HelpFile), 1});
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

Mix_Chunk* loadChunk(const char* path) {
  SDL_RWops* file = SDL_RWFromFile(path, "rb");
  return file ? Mix_LoadWAV_RW(file, 1) : nullptr;
}

// SDL keeps only its last error, which by now belongs to a later load: name the file only.
void reportMissing(const char* path, const char*) {
  fprintf(stderr, "sepulcrino: %s is missing or unreadable\n", path);
}

// A sound the mixer loaded can be played; any other is read again for the reason.
const char* soundProblem(const Mix_Chunk* loaded, const std::string& path) {
  if (MixerIsOpen() && loaded) return nullptr;
  return SoundProblem(SDL_RWFromFile(path.c_str(), "rb"));
}

const char* missingIfNull(const void* handle) { return handle ? nullptr : "missing"; }

// Every picture as loaded, every sound as the mixer (or, without an audio device, SDL) reads
// it, and the font, in this order.
std::vector<NeededFile> neededFiles() {
  std::vector<NeededFile> files;
  for (const ImageEntry& entry : imageTable()) {
    SDL_Surface** handle = entry.handle;
    files.push_back({entry.path, [handle] { return missingIfNull(*handle); }});
  }
  for (const SoundEntry& entry : soundTable) {
    Mix_Chunk** handle = entry.handle;
    const std::string path = entry.path;
    files.push_back({path, [handle, path] { return soundProblem(*handle, path); }});
  }
  files.push_back({FontPath, [] { return missingIfNull(font); }});
  return files;
}

}  // namespace

void loadImages() {
  for (const ImageEntry& entry : imageTable()) *entry.handle = IMG_Load(entry.path.c_str());
  for (const ImageEntry& entry : imageTable()) {
    if (entry.colourKey >= 0 && *entry.handle) {
      SDL_SetColorKey(*entry.handle, SDL_SRCCOLORKEY, entry.colourKey);
    }
  }
}

void loadSounds() {
  for (const SoundEntry& entry : soundTable) *entry.handle = loadChunk(entry.path.c_str());
}

void freeImages() {
  for (const ImageEntry& entry : imageTable()) ReleaseSurface(entry.handle);
}

void freeSounds() {
  for (const SoundEntry& entry : soundTable) {
    Mix_FreeChunk(*entry.handle);
    *entry.handle = nullptr;
  }
  Mix_CloseAudio();
}

bool assetsComplete() { return CheckNeededFiles(neededFiles(), true, reportMissing); }
