// Every file the game reads from data/, named once: the loader, the start-up check, the data
// generator and the tests all take the names from here.
#pragma once

#include <cstdio>
#include <string>

namespace AssetFile {
// Frame screens and fonts.
constexpr const char* SplashOne = "data/s1.png";
constexpr const char* SplashTwo = "data/s3.png";
constexpr const char* MenuBackground = "data/menubg.png";
constexpr const char* SmallFont = "data/font_deluxe.png";
constexpr const char* BigFont = "data/bigfont.png";
constexpr const char* Winner = "data/winner.png";
constexpr const char* Outro = "data/outro.png";
constexpr const char* NameEntryBackground = "data/explosion.png";
constexpr const char* ScoresBackground = "data/tanke.png";
// Sprites.
constexpr const char* TruckRight = "data/truck.png";
constexpr const char* TruckRightGear = "data/truckland.png";
constexpr const char* TruckLeft = "data/truckl.png";
constexpr const char* TruckLeftGear = "data/trucklandl.png";
constexpr const char* Stargate = "data/stargate.png";
constexpr const char* Cargo = "data/load.png";
constexpr const char* LifeSymbol = "data/trucksymbl.png";
constexpr const char* FlameLeft = "data/fireleft.png";
constexpr const char* FlameRight = "data/fireright.png";
constexpr const char* FlameUp = "data/fireup.png";
constexpr const char* FlameDown = "data/firedown.png";
constexpr const char* PlatformTile = "data/platform.png";
constexpr const char* ArrowRightUp = "data/ro.png";
constexpr const char* ArrowLeftUp = "data/lo.png";
constexpr const char* ArrowRightDown = "data/ru.png";
constexpr const char* ArrowLeftDown = "data/lu.png";
// Sounds.
constexpr const char* ExplodeSound = "data/explode.wav";
constexpr const char* RocketSound = "data/rocket.wav";
// The score table; written by the game, never by the build. It lies in data/ unless the
// start-up places it in another folder (PlaceScoreTable), with the three files beside it.
inline const char* Scores = "data/hs.txt";
// Beside the score table: the lock a game holds while it reads, merges and writes the table;
// the pattern of the unique file a new table is written to before it is renamed over the old
// one; and where a file that is not a score table is moved aside.
inline const char* ScoresLock = "data/hs.txt.lock";
inline const char* ScoresTemp = "data/hs.txt.XXXXXX";
inline const char* ScoresBad = "data/hs.txt.bad";

// Level n lives in the folder made from this format, with these four files.
constexpr const char* LevelFolderFormat = "data/level00%i/";
constexpr const char* LevelBackground = "background.png";
constexpr const char* LevelMap = "map.png";
constexpr const char* LevelTerrain = "terrain.png";
constexpr const char* LevelData = "data.txt";

// The folder of level n, from LevelFolderFormat.
inline std::string LevelFolder(int n) {
  char folder[32];
  snprintf(folder, sizeof folder, LevelFolderFormat, n);
  return folder;
}

// Every file above but the score table and the levels: the start-up check reads each one.
constexpr const char* StartupChecked[] = {
    SplashOne,      SplashTwo,    MenuBackground,      SmallFont,        BigFont,
    Winner,         Outro,        NameEntryBackground, ScoresBackground, TruckRight,
    TruckRightGear, TruckLeft,    TruckLeftGear,       Stargate,         Cargo,
    LifeSymbol,     FlameLeft,    FlameRight,          FlameUp,          FlameDown,
    PlatformTile,   ArrowRightUp, ArrowLeftUp,         ArrowRightDown,   ArrowLeftDown,
    ExplodeSound,   RocketSound};
}  // namespace AssetFile

constexpr int LastLevel = 4;
