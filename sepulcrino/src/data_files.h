// The files of sepulcrino's data folder, named once: the data generator writes them, the
// game loads them and the tests check them. Plain C++, so the generator needs no SDL.
#pragma once

#include <string>

constexpr const char* DataFolder = "data";  // relative to the working directory

constexpr const char* BackgroundFile = "fondo.png";
constexpr const char* TitleFile = "title.png";
constexpr const char* EndFile = "end.png";
constexpr const char* VersusFile = "vs.png";
constexpr const char* ScoreBackFile = "scoreback.png";
constexpr const char* SelectionFile = "selection.png";
constexpr const char* CursorFile = "cursor.png";
constexpr const char* HelpFile = "help.png";

constexpr int PlayerImageCount = 3;  // player 1, player 2, the computer
constexpr int DigitImageCount = 10;
constexpr int TombImageCount = 12;
inline std::string playerFile(int number) { return "player." + std::to_string(number) + ".png"; }
inline std::string digitFile(int digit) { return std::to_string(digit) + ".png"; }
inline std::string tombFile(int number) { return "coffin." + std::to_string(number) + ".png"; }

constexpr const char* OpenSoundFile = "open.wav";
constexpr const char* SearchSoundFile = "search.wav";
constexpr const char* OhhSoundFile = "ohh.wav";
constexpr const char* ClapSoundFile = "clap.wav";

constexpr const char* FontFile = "arial.ttf";  // copied in by the build, not generated

inline std::string dataPath(const std::string& file) {
  return std::string(DataFolder) + "/" + file;
}
