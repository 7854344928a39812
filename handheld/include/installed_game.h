// A game installed on a desktop: its data in a folder of its own found from the program's
// place, and the player's own folders for what the game writes. In the handheld build and
// in a tree (./play, the tests) the game works in its working folder, as on the handheld.
#pragma once

#include <string>

// The desktop start-up, first thing in main (TakeDesktopOptions calls it); nothing in the
// handheld build. Standard output becomes line-buffered, so a log shows each line as it is
// written. When the program lies in an install, the working folder becomes the folder that
// holds its data/. With `--log` on the command line, standard output goes to the player's
// log, <state folder>/<program>/<program>.log, made afresh at each start.
void StartInstalledGame(int argc, char** argv);

// The folder of an install holding the data/ of the program at `programPath` (program P in
// folder F: F/<GAME_DATA_FROM_PROGRAM, set by the build>/P), when it has one; else empty.
std::string InstalledDataFolder(const std::string& programPath);

// The player's own folder for `game`'s files: <$XDG_DATA_HOME or ~/.local/share>/<game> for
// its data, <$XDG_STATE_HOME or ~/.local/state>/<game> for its state (the log). Empty when
// neither the variable (an absolute path) nor HOME gives one.
enum class PlayerFiles { Data, State };
std::string PlayerFolder(PlayerFiles kind, const char* game);

// Makes `folder` and the folders above it that are missing, the new ones readable by the
// player only; false (errno set) when one cannot be made.
bool MakeFolders(const std::string& folder);

// Where `game` keeps what it writes: `folder` itself when the game may write there (always
// in the handheld build), else the player's own data folder for the game, made when missing.
// Empty when there is none. Tests replace `folderWritable` (default: access W_OK, and never
// the folders of an install, which belong to the package).
std::string WritableFolder(const char* folder, const char* game);
extern bool (*folderWritable)(const char* folder);
