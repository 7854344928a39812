// Loading the run's pictures and fonts, the start-up check of every data file, and the first
// screens.
#include "game_assets.h"

#include <SDL/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "asset_files.h"
#include "end_screens.h"
#include "frame_screens.h"
#include "game_state.h"
#include "handheld.h"
#include "moving_objects.h"
#include "screen_stack.h"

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

void Progress(const char* line) { printf("%s\n", line); }

bool EndsWith(const char* text, const char* end) {
  const size_t length = strlen(text), endLength = strlen(end);
  return length >= endLength && strcmp(text + length - endLength, end) == 0;
}

// A sound is what the mixer can load; without an open mixer (which cannot load anything),
// what SDL reads as a WAV.
bool SoundReadable(const char* path) {
  if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
    if (chunk) Mix_FreeChunk(chunk);
    return chunk != nullptr;
  }
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path, &spec, &samples, &length)) return false;
  SDL_FreeWAV(samples);
  return true;
}

// A picture is what IMG_Load reads; a font picture must also scan as a font.
bool PictureReadable(const char* path) {
  SDL_Surface* picture = IMG_Load(path);
  if (!picture) return false;
  bool usable = true;
  if (strcmp(path, AssetFile::SmallFont) == 0 || strcmp(path, AssetFile::BigFont) == 0) {
    BitmapFont* font = OpenBitmapFont(picture);
    usable = font != nullptr;
    free(font);  // OpenBitmapFont allocates with calloc
  }
  SDL_FreeSurface(picture);
  return usable;
}

void FreePicture(SDL_Surface*& picture) {
  SDL_FreeSurface(picture);
  picture = nullptr;
}

void FreeFont(BitmapFont*& font) {
  if (!font) return;
  SDL_FreeSurface(font->image);
  free(font);
  font = nullptr;
}

}  // namespace

void ReportBadAsset(const char* path) {
  fprintf(stderr, "cargohopper: cannot use %s (missing or unreadable)\n", path);
  assetMissing = true;
}

void KeyPicture(SDL_Surface* picture) {
  if (!picture) return;
  const Uint32 key = SDL_MapRGB(picture->format, KeyRed, KeyGreen, KeyBlue) & 0xffff;
  SDL_SetColorKey(picture, SDL_SRCCOLORKEY, key);
}

SDL_Surface* LoadConverted(const char* path, bool keyed) {
  SDL_Surface* loaded = IMG_Load(path);
  if (!loaded) return nullptr;
  SDL_Surface* converted = DisplayFormat(loaded);
  SDL_FreeSurface(loaded);
  if (keyed) KeyPicture(converted);
  return converted;
}

void LoadGameAssets(SDL_Surface*) {
  EmptyScreenStack();
  Progress("Init Game");
  splashOneImage = LoadConverted(AssetFile::SplashOne, false);
  Progress("S1 Loaded");
  smallFont = OpenBitmapFont(LoadConverted(AssetFile::SmallFont, false));
  Progress("DF Loaded");
  bigFont = OpenBitmapFont(IMG_Load(AssetFile::BigFont));
  Progress("BF Loaded");
  splashTwoImage = LoadConverted(AssetFile::SplashTwo, false);
  Progress("S3 Loaded");
  menuBackground = LoadConverted(AssetFile::MenuBackground, false);
  Progress("MBG Loaded");
  Progress("Images Loaded");

  ClearObjectList();
  truckRightImage = LoadConverted(AssetFile::TruckRight, false);
  truckRightGearImage = LoadConverted(AssetFile::TruckRightGear, false);
  truckLeftImage = LoadConverted(AssetFile::TruckLeft, false);
  truckLeftGearImage = LoadConverted(AssetFile::TruckLeftGear, false);
  KeyPicture(truckRightImage);
  KeyPicture(truckRightGearImage);
  KeyPicture(truckLeftImage);
  KeyPicture(truckLeftGearImage);
  stargateImage = LoadConverted(AssetFile::Stargate, true);
  winnerImage = LoadConverted(AssetFile::Winner, false);
  cargoImage = LoadConverted(AssetFile::Cargo, true);
  cargoMarker = NewMovingObject(cargoImage, 80, 80);
  cargoMarker->visible = 0;
  cargoMarker->gravity = 0.0f;
  lifeSymbolImage = LoadConverted(AssetFile::LifeSymbol, true);
  flameLeftImage = LoadConverted(AssetFile::FlameLeft, true);
  flameRightImage = LoadConverted(AssetFile::FlameRight, true);
  flameUpImage = LoadConverted(AssetFile::FlameUp, true);
  flameDownImage = LoadConverted(AssetFile::FlameDown, true);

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
  for (SDL_Surface** picture : pictures) FreePicture(*picture);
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
}

bool AssetsComplete() {
  for (const char* path : AssetFile::StartupChecked) {
    const bool readable = EndsWith(path, ".wav") ? SoundReadable(path) : PictureReadable(path);
    if (!readable) {
      ReportBadAsset(path);
      return false;
    }
  }
  return true;
}
