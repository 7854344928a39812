// The table of the ten best results and its file: ten 12-byte little-endian records.
#pragma once

#include <SDL/SDL.h>

constexpr int ScoreCount = 10;
constexpr int ScoreRecordBytes = 12;

struct ScoreRecord {
  char name[4];  // up to three characters and a zero byte
  Sint32 level;
  float money;  // dollars
};

extern ScoreRecord scoreTable[ScoreCount];  // best first

// Reads the file over scoreTable; keeps scoreTable when the file cannot be read.
void ReadScores();
// Merges one result into the file's table and writes the file back.
void AddScore(const char* name, int level, float money);
