// The table of the ten best results and its file: ten 12-byte little-endian records.
#pragma once

#include <SDL/SDL.h>

#include <cstddef>

constexpr int ScoreCount = 10;
constexpr int ScoreRecordBytes = 12;
constexpr int ScoreFileBytes = ScoreCount * ScoreRecordBytes;

struct ScoreRecord {
  char name[4];  // up to three characters and a zero byte
  Sint32 level;
  float money;  // dollars
};

extern ScoreRecord scoreTable[ScoreCount];  // best first

// Decodes the whole records at the start of `bytes` (at most ScoreCount) into `table` and
// returns how many there were; entries past them are left as they are. A name is read as
// its first three bytes and always ends in a zero byte.
int DecodeScoreFile(const unsigned char* bytes, size_t size, ScoreRecord* table);
// The file's bytes of a whole table.
void EncodeScoreFile(const ScoreRecord* table, unsigned char bytes[ScoreFileBytes]);

// The table after a new result: it goes before the first of the `count` records with less
// money, or after them when none has less; entries still empty get ("AAA", 0, 0.0).
void MergeScore(const ScoreRecord* records, int count, const ScoreRecord& result,
                ScoreRecord merged[ScoreCount]);

// Reads the file's records over the first entries of scoreTable; keeps scoreTable as it is
// when the file cannot be read, and keeps the entries past a short file's last whole record.
void ReadScores();
// Merges one result into the file's table and writes the file back; scoreTable holds the
// merged table afterwards. Prints the name and " added", after "File not open" when the
// result could not be stored.
void AddScore(const char* name, int level, float money);
