// The table of the ten best results and its file: ten 12-byte little-endian records.
#pragma once

#include <SDL/SDL.h>

#include <cstddef>

constexpr int ScoreCount = 10;
constexpr int ScoreRecordBytes = 12;
constexpr int ScoreFileBytes = ScoreCount * ScoreRecordBytes;

struct ScoreRecord {
  // The game's names are three characters and a zero byte; one read from a file may fill all
  // four bytes and is then not zero-terminated.
  char name[4];
  Sint32 level;
  float money;  // dollars
};

extern ScoreRecord scoreTable[ScoreCount];  // best first

// True when the game can sort and show each whole record among the first ScoreCount: its
// money is finite and its name is printable ASCII up to its zero byte or the field's end.
// Any level is shown as it stands.
bool ScoreFileValid(const unsigned char* bytes, size_t size);
// Decodes the whole records at the start of `bytes` (at most ScoreCount) into `table` and
// returns how many there were; entries past them are left as they are. Every byte is kept,
// so a table read and written back is the same file.
int DecodeScoreFile(const unsigned char* bytes, size_t size, ScoreRecord* table);
// The file's bytes of a whole table.
void EncodeScoreFile(const ScoreRecord* table, unsigned char bytes[ScoreFileBytes]);

// The table after a new result: it goes before the first of the `count` records with less
// money, or after them when none has less; entries still empty get ("AAA", 0, 0.0).
void MergeScore(const ScoreRecord* records, int count, const ScoreRecord& result,
                ScoreRecord merged[ScoreCount]);

// The file is read and written only under a lock on a file beside it, so that games sharing
// the folder never lose one another's results. Only a regular file is read, and at most one
// table's bytes of it. A file with a record the game cannot sort or show is moved aside,
// beside any moved there before, and named on standard error; the game goes on as without
// a file.

// Reads the file's records over the first entries of scoreTable; keeps scoreTable as it is
// when the file cannot be read or is no table, and keeps the entries past a short file's last
// whole record.
void ReadScores();
// Merges one result into the file's table and writes the file back; scoreTable holds the
// merged table afterwards. A read-only file is kept as it is, as is one that cannot be read.
// Prints the name and " added", after "File not open" when the result could not be stored.
void AddScore(const char* name, int level, float money);

// When the table has no file yet, writes the whole records of the table at `oldTable` (the
// one the player had before the table moved) as its first file, under the table's lock and
// with the checks of a read. A file that is no table is named and left where it is.
void CarryScoresOver(const char* oldTable);
