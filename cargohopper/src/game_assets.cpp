// Loading the run's pictures and fonts, the start-up check of every data file, and the first
// screens.
#include "game_assets.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "asset_files.h"
#include "end_screens.h"
#include "frame_screens.h"
#include "game_state.h"
#include "handheld.h"
#include "moving_objects.h"
#include "needed_files.h"
#include "picture_files.h"
#include "safe_file.h"
#include "screen_stack.h"
#include "surfaces.h"

BitmapFont* smallFont = nullptr;
BitmapFont* bigFont = nullptr;
SDL_Surface* splashOneImage = nullptr;
SDL_Surface* splashTwoImage = nullptr;
SDL_Surface* menuBackground = nullptr;
SDL_Surface* truckRightImage = nullptr;
SDL_Surface* truckRightGearImage = nullptr;
SDL_Surface* truckLeftImage = nullptr;
SDL_Surface* truckLeftGearImage = nullptr;
SDL_Surface* stargateImage = nullptr;
SDL_Surface* winnerImage = nullptr;
SDL_Surface* cargoImage = nullptr;
SDL_Surface* lifeSymbolImage = nullptr;
SDL_Surface* flameLeftImage = nullptr;
SDL_Surface* flameRightImage = nullptr;
SDL_Surface* flameUpImage = nullptr;
SDL_Surface* flameDownImage = nullptr;
bool assetMissing = false;

namespace {

// Start-up-checked files that LoadGameAssets has tried in this run: each was named already if
// it could not be used, so the check of the others leaves it out.
bool triedAtStartup[sizeof AssetFile::StartupChecked / sizeof AssetFile::StartupChecked[0]];

void MarkTried(const char* path) {
  int i = 0;
  for (const char* file : AssetFile::StartupChecked) {
    if (strcmp(file, path) == 0) triedAtStartup[i] = true;
    ++i;
  }
}

bool Tried(const char* path) {
  int i = 0;
  for (const char* file : AssetFile::StartupChecked) {
    if (strcmp(file, path) == 0) return triedAtStartup[i];
    ++i;
  }
  return false;
}

void Progress(const char* line) { printf("%s\n", line); }

bool EndsWith(const char* text, const char* end) {
  const size_t length = strlen(text), endLength = strlen(end);
  return length >= endLength && strcmp(text + length - endLength, end) == 0;
}

bool IsFont(const char* path) {
  return strcmp(path, AssetFile::SmallFont) == 0 || strcmp(path, AssetFile::BigFont) == 0;
}

// A sound is read within its bound, then tested as handheld's start-up check tests sounds.
// Null when it is usable, else why not.
const char* SoundFileProblem(const char* path) {
  static std::string why;
  std::string bytes;
  if (!ReadRegularFile(path, SoundFileLimit, &bytes, &why)) return why.c_str();
  return SoundProblem(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// A picture must decode with a size the game can use; a font picture must also scan as a
// font. Null when it is usable, else why not.
const char* PictureProblem(const char* path) {
  SDL_Surface* picture = LoadPicture(path);
  if (!picture) return SDL_GetError();
  const char* problem = nullptr;
  if (IsFont(path)) {
    BitmapFont* font = OpenBitmapFont(picture);
    if (!font) problem = "not a font";
    free(font);  // OpenBitmapFont allocates with calloc
  }
  SDL_FreeSurface(picture);
  return problem;
}

// One start-up load: a file that cannot be used is named, and the loading goes on so that
// one start names every bad file.
SDL_Surface* LoadAtStartup(const char* path, bool keyed) {
  MarkTried(path);
  SDL_Surface* picture = LoadConverted(path, keyed);
  if (!picture) ReportBadAsset(path, SDL_GetError());
  return picture;
}

BitmapFont* FontAtStartup(const char* path, bool converted) {
  MarkTried(path);
  SDL_Surface* picture = converted ? LoadConverted(path, false) : LoadPicture(path);
  if (!picture) {
    ReportBadAsset(path, SDL_GetError());
    return nullptr;
  }
  BitmapFont* font = OpenBitmapFont(picture);
  if (!font) {
    ReportBadAsset(path, "not a font");
    SDL_FreeSurface(picture);
  }
  return font;
}

void FreeFont(BitmapFont*& font) {
  if (!font) return;
  SDL_FreeSurface(font->image);
  free(font);
  font = nullptr;
}

}  // namespace

void ReportBadAsset(const char* path, const char* why) {
  fprintf(stderr, "cargohopper: cannot use %s (%s)\n", path, why);
  assetMissing = true;
}

void KeyPicture(SDL_Surface* picture) {
  if (!picture) return;
  const Uint32 key = SDL_MapRGB(picture->format, KeyRed, KeyGreen, KeyBlue) & 0xffff;
  SDL_SetColorKey(picture, SDL_SRCCOLORKEY, key);
}

SDL_Surface* LoadConverted(const char* path, bool keyed) {
  SDL_Surface* loaded = LoadPicture(path);
  if (!loaded) return nullptr;
  SDL_Surface* converted = DisplayFormat(loaded);
  SDL_FreeSurface(loaded);
  if (keyed) KeyPicture(converted);
  return converted;
}

void LoadGameAssets(SDL_Surface*) {
  EmptyScreenStack();
  Progress("Init Game");
  splashOneImage = LoadAtStartup(AssetFile::SplashOne, false);
  if (splashOneImage) Progress("S1 Loaded");
  smallFont = FontAtStartup(AssetFile::SmallFont, true);
  if (smallFont) Progress("DF Loaded");
  bigFont = FontAtStartup(AssetFile::BigFont, false);
  if (bigFont) Progress("BF Loaded");
  splashTwoImage = LoadAtStartup(AssetFile::SplashTwo, false);
  if (splashTwoImage) Progress("S3 Loaded");
  menuBackground = LoadAtStartup(AssetFile::MenuBackground, false);
  if (menuBackground) Progress("MBG Loaded");
  if (!assetMissing) Progress("Images Loaded");

  ClearObjectList();
  truckRightImage = LoadAtStartup(AssetFile::TruckRight, false);
  truckRightGearImage = LoadAtStartup(AssetFile::TruckRightGear, false);
  truckLeftImage = LoadAtStartup(AssetFile::TruckLeft, false);
  truckLeftGearImage = LoadAtStartup(AssetFile::TruckLeftGear, false);
  KeyPicture(truckRightImage);
  KeyPicture(truckRightGearImage);
  KeyPicture(truckLeftImage);
  KeyPicture(truckLeftGearImage);
  stargateImage = LoadAtStartup(AssetFile::Stargate, true);
  winnerImage = LoadAtStartup(AssetFile::Winner, false);
  cargoImage = LoadAtStartup(AssetFile::Cargo, true);
  cargoMarker = NewMovingObject(cargoImage, 80, 80);
  cargoMarker->visible = 0;
  cargoMarker->gravity = 0.0f;
  lifeSymbolImage = LoadAtStartup(AssetFile::LifeSymbol, true);
  flameLeftImage = LoadAtStartup(AssetFile::FlameLeft, true);
  flameRightImage = LoadAtStartup(AssetFile::FlameRight, true);
  flameUpImage = LoadAtStartup(AssetFile::FlameUp, true);
  flameDownImage = LoadAtStartup(AssetFile::FlameDown, true);

  // The files loaded later (screen pictures, platform tile, sounds) are checked now, so that a
  // hole in data/ ends the program before play, with every bad file named.
  if (!AssetsComplete()) return;  // no screen runs: the start-up fails

  // The last pushed runs first.
  PushScreen(OutroSetupScreen);
  PushScreen(MenuScreen);
  PushScreen(SplashTwoScreen);
  PushScreen(SplashOneScreen);
  Progress("Done");
}

void FreeGameAssets() {
  FreeFont(smallFont);
  FreeFont(bigFont);
  SDL_Surface** pictures[] = {&splashOneImage,     &splashTwoImage,      &menuBackground,
                              &truckRightImage,    &truckRightGearImage, &truckLeftImage,
                              &truckLeftGearImage, &stargateImage,       &winnerImage,
                              &cargoImage,         &lifeSymbolImage,     &flameLeftImage,
                              &flameRightImage,    &flameUpImage,        &flameDownImage};
  for (SDL_Surface** picture : pictures) ReleaseSurface(picture);
  if (objectList) {
    objectList->prev->next = nullptr;  // open the ring, then walk it once
    for (MovingObject* o = objectList; o;) {
      MovingObject* next = o->next;
      delete o;
      o = next;
    }
  }
  ClearObjectList();
  cargoMarker = nullptr;
  truck = nullptr;
  for (bool& tried : triedAtStartup) tried = false;
}

bool AssetsComplete() {
  std::vector<NeededFile> files;
  for (const char* path : AssetFile::StartupChecked) {
    if (Tried(path)) continue;
    files.push_back({path, [path] {
                       return EndsWith(path, ".wav") ? SoundFileProblem(path)
                                                     : PictureProblem(path);
                     }});
  }
  CheckNeededFiles(files, false, ReportBadAsset);
  return !assetMissing;
}
