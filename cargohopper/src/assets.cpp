// The asset table, and loading, checking and freeing what it lists.
#include "assets.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data_files.h"
#include "end_screens.h"
#include "flight.h"
#include "frame_screens.h"
#include "game_state.h"
#include "handheld.h"
#include "hud.h"
#include "level.h"
#include "moving_objects.h"
#include "needed_files.h"
#include "safe_file.h"
#include "screen_stack.h"
#include "surfaces.h"

bool assetMissing = false;

namespace {

// A font may hold up to 223 glyphs (codes 33 to 255), each no taller than the screen.
constexpr int MaxFontWidth = 8192;

constexpr PictureSize FullScreen = {ScreenWidth, ScreenHeight, ScreenWidth, ScreenHeight};
constexpr PictureSize FontSize = {1, 2, MaxFontWidth, ScreenHeight};
constexpr PictureSize NoSize = {0, 0, 0, 0};

constexpr bool Converted = true, AsLoaded = false;
constexpr bool Keyed = true, NotKeyed = false;

constexpr Loaded First = Loaded::FirstAtStartUp, Then = Loaded::ThenAtStartUp,
                 Later = Loaded::Later;

Asset Picture(const char* path, SDL_Surface** handle, bool converted, bool keyed, PictureSize sizes,
              Loaded loaded, const char* line = nullptr) {
  return {path, handle, nullptr, nullptr, converted, keyed, false, sizes, loaded, line};
}

// A sprite of the start-up's second part, keyed only after the rows beside it are loaded too.
Asset KeyedTogether(const char* path, SDL_Surface** handle) {
  return {path, handle, nullptr, nullptr, Converted, Keyed, true, SpriteSize, Then, nullptr};
}

Asset Font(const char* path, BitmapFont** handle, bool converted, const char* line) {
  return {path, nullptr, handle, nullptr, converted, NotKeyed, false, FontSize, First, line};
}

Asset Sound(const char* path, Mix_Chunk** handle) {
  return {path, nullptr, nullptr, handle, AsLoaded, NotKeyed, false, NoSize, Later, nullptr};
}

// Every row of the start-up was tried in this run: a bad one was named already.
bool startUpLoaded = false;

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
const char* PictureProblem(const Asset& row) {
  SDL_Surface* picture = LoadPicture(row.path);
  if (!picture) return SDL_GetError();
  const char* problem = nullptr;
  if (row.font) {
    BitmapFont* font = OpenBitmapFont(picture);
    if (!font) problem = "not a font";
    free(font);  // OpenBitmapFont allocates with calloc
  }
  SDL_FreeSurface(picture);
  return problem;
}

// One start-up load, converted but not yet keyed: a file that cannot be used is named, and
// the loading goes on so that one start names every bad file.
void LoadAtStartup(const Asset& row) {
  SDL_Surface* picture = row.converted ? LoadConverted(row.path, false) : LoadPicture(row.path);
  if (!picture) {
    ReportBadAsset(row.path, SDL_GetError());
    return;
  }
  if (row.picture) {
    *row.picture = picture;
  } else {
    *row.font = OpenBitmapFont(picture);
    if (!*row.font) {
      ReportBadAsset(row.path, "not a font");
      SDL_FreeSurface(picture);
      return;
    }
  }
  if (row.progressLine) printf("%s\n", row.progressLine);
}

// Whether row i is keyed together with the row before it.
bool KeyedWithPrevious(const std::vector<Asset>& rows, size_t i) {
  return i > 0 && i < rows.size() && rows[i].keyedTogether && rows[i - 1].keyedTogether;
}

// The start-up rows of one part in table order, each keyed after its load, or after the last
// load of the rows it is keyed together with.
void LoadPart(Loaded part) {
  const std::vector<Asset>& rows = AssetTable();
  size_t firstUnkeyed = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].loaded != part) continue;
    if (!KeyedWithPrevious(rows, i)) firstUnkeyed = i;
    LoadAtStartup(rows[i]);
    if (KeyedWithPrevious(rows, i + 1)) continue;
    for (size_t k = firstUnkeyed; k <= i; ++k)
      if (rows[k].keyed && rows[k].picture) KeyPicture(*rows[k].picture);
  }
}

void FreeFont(BitmapFont** font) {
  if (!*font) return;
  SDL_FreeSurface((*font)->image);
  free(*font);  // OpenBitmapFont allocates with calloc
  *font = nullptr;
}

}  // namespace

const std::vector<Asset>& AssetTable() {
  using namespace AssetFile;
  static const std::vector<Asset> rows = {
      Picture(SplashOne, &splashOneImage, Converted, NotKeyed, FullScreen, First, "S1 Loaded"),
      Font(SmallFont, &smallFont, Converted, "DF Loaded"),
      Font(BigFont, &bigFont, AsLoaded, "BF Loaded"),
      Picture(SplashTwo, &splashTwoImage, Converted, NotKeyed, FullScreen, First, "S3 Loaded"),
      Picture(MenuBackground, &menuBackground, Converted, NotKeyed, FullScreen, First,
              "MBG Loaded"),
      KeyedTogether(TruckRight, &truckRightImage),
      KeyedTogether(TruckRightGear, &truckRightGearImage),
      KeyedTogether(TruckLeft, &truckLeftImage),
      KeyedTogether(TruckLeftGear, &truckLeftGearImage),
      Picture(Stargate, &stargateImage, Converted, Keyed, SpriteSize, Then),
      Picture(Winner, &winnerImage, Converted, NotKeyed, FullScreen, Then),
      Picture(Cargo, &cargoImage, Converted, Keyed, SpriteSize, Then),
      Picture(LifeSymbol, &lifeSymbolImage, Converted, Keyed, SpriteSize, Then),
      Picture(FlameLeft, &flameLeftImage, Converted, Keyed, SpriteSize, Then),
      Picture(FlameRight, &flameRightImage, Converted, Keyed, SpriteSize, Then),
      Picture(FlameUp, &flameUpImage, Converted, Keyed, SpriteSize, Then),
      Picture(FlameDown, &flameDownImage, Converted, Keyed, SpriteSize, Then),
      Picture(Outro, &outroImage, Converted, NotKeyed, FullScreen, Later),
      Picture(NameEntryBackground, &nameEntryBackground, Converted, NotKeyed, FullScreen, Later),
      Picture(ScoresBackground, &scoresBackground, Converted, NotKeyed, FullScreen, Later),
      Picture(PlatformTile, &platformImage, Converted, Keyed, SpriteSize, Later),
      Picture(ArrowRightUp, &arrowImages[0], Converted, Keyed, SpriteSize, Later),
      Picture(ArrowLeftUp, &arrowImages[1], Converted, Keyed, SpriteSize, Later),
      Picture(ArrowRightDown, &arrowImages[3], Converted, Keyed, SpriteSize, Later),
      Picture(ArrowLeftDown, &arrowImages[4], Converted, Keyed, SpriteSize, Later),
      Sound(ExplodeSound, &explodeSound),
      Sound(RocketSound, &rocketSound),
  };
  return rows;
}

const Asset* FindAsset(const char* path) {
  for (const Asset& row : AssetTable())
    if (strcmp(FileName(row.path), FileName(path)) == 0) return &row;
  return nullptr;
}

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

bool LoadAsset(SDL_Surface** picture) {
  for (const Asset& row : AssetTable()) {
    if (row.picture != picture) continue;
    ReleaseSurface(picture);
    *picture = row.converted ? LoadConverted(row.path, row.keyed) : LoadPicture(row.path);
    return *picture != nullptr;
  }
  return false;
}

void LoadSoundsOnce() {
  for (const Asset& row : AssetTable())
    if (row.sound && !*row.sound) *row.sound = Mix_LoadWAV_RW(SDL_RWFromFile(row.path, "rb"), 1);
}

void LoadGameAssets(SDL_Surface*) {
  EmptyScreenStack();
  puts("Init Game");
  LoadPart(Loaded::FirstAtStartUp);
  if (!assetMissing) puts("Images Loaded");
  ClearObjectList();
  LoadPart(Loaded::ThenAtStartUp);
  startUpLoaded = true;
  cargoMarker = NewMovingObject(cargoImage, 80, 80);
  cargoMarker->visible = 0;
  cargoMarker->gravity = 0.0f;

  // The files loaded later (screen pictures, platform tile, sounds) are checked now, so that a
  // hole in data/ ends the program before play, with every bad file named.
  if (!AssetsComplete()) return;  // no screen runs: the start-up fails

  // The last pushed runs first.
  PushScreen(OutroSetupScreen);
  PushScreen(MenuScreen);
  PushScreen(SplashTwoScreen);
  PushScreen(SplashOneScreen);
  puts("Done");
}

void FreeGameAssets() {
  for (const Asset& row : AssetTable()) {
    if (row.picture) ReleaseSurface(row.picture);
    if (row.font) FreeFont(row.font);
    if (row.sound && *row.sound) {
      Mix_FreeChunk(*row.sound);
      *row.sound = nullptr;
    }
  }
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
  startUpLoaded = false;
}

bool AssetsComplete() {
  std::vector<NeededFile> files;
  for (const Asset& row : AssetTable()) {
    if (startUpLoaded && row.loaded != Loaded::Later) continue;
    const Asset* r = &row;
    files.push_back(
        {row.path, [r] { return r->sound ? SoundFileProblem(r->path) : PictureProblem(*r); }});
  }
  CheckNeededFiles(files, false, ReportBadAsset);
  return !assetMissing;
}
