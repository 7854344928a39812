// Loading, checking and freeing the game's pictures, sounds and font.
#include "assets.h"

#include <SDL/SDL_image.h>

#include <cstdio>
#include <string>
#include <vector>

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

// Without an audio device the mixer loads nothing, so the file is read as a WAV by SDL.
bool wavFileReadable(const char* path) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path, &spec, &buffer, &length)) return false;
  SDL_FreeWAV(buffer);
  return true;
}

// SDL keeps only its last error, which by now belongs to a later load: name the file only.
void reportMissing(const std::string& path) {
  fprintf(stderr, "sepulcrino: %s is missing or unreadable\n", path.c_str());
}

}  // namespace

bool audioIsOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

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
  for (const ImageEntry& entry : imageTable()) {
    SDL_FreeSurface(*entry.handle);
    *entry.handle = nullptr;
  }
}

void freeSounds() {
  for (const SoundEntry& entry : soundTable) {
    Mix_FreeChunk(*entry.handle);
    *entry.handle = nullptr;
  }
  Mix_CloseAudio();
}

bool assetsComplete() {
  for (const ImageEntry& entry : imageTable()) {
    if (!*entry.handle) {
      reportMissing(entry.path);
      return false;
    }
  }
  const bool audioOpen = audioIsOpen();
  for (const SoundEntry& entry : soundTable) {
    if (audioOpen ? !*entry.handle : !wavFileReadable(entry.path.c_str())) {
      reportMissing(entry.path);
      return false;
    }
  }
  if (!font) {
    reportMissing(FontPath);
    return false;
  }
  return true;
}
