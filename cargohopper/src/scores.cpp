// The score file: read, merged with a new result and written back whole, byte by byte in
// little-endian order so that the file is the same on every machine.
#include "scores.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "asset_files.h"

ScoreRecord scoreTable[ScoreCount] = {};

namespace {

// The entries of a new file after the first result.
constexpr ScoreRecord FillerRecord = {{'A', 'A', 'A', 0}, 0, 0.0f};

Uint32 ReadLittleEndian(const unsigned char* bytes) {
  return static_cast<Uint32>(bytes[0]) | static_cast<Uint32>(bytes[1]) << 8 |
         static_cast<Uint32>(bytes[2]) << 16 | static_cast<Uint32>(bytes[3]) << 24;
}

void WriteLittleEndian(Uint32 value, unsigned char* bytes) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
}

void DecodeRecord(const unsigned char* bytes, ScoreRecord* record) {
  // A name field without a zero byte is cut to its first three characters.
  for (int i = 0; i < 3; ++i) record->name[i] = static_cast<char>(bytes[i]);
  record->name[3] = 0;
  const Uint32 level = ReadLittleEndian(bytes + 4);
  memcpy(&record->level, &level, sizeof level);
  const Uint32 money = ReadLittleEndian(bytes + 8);
  memcpy(&record->money, &money, sizeof money);
}

void EncodeRecord(const ScoreRecord& record, unsigned char* bytes) {
  for (int i = 0; i < 3; ++i) bytes[i] = static_cast<unsigned char>(record.name[i]);
  bytes[3] = 0;
  Uint32 level, money;
  memcpy(&level, &record.level, sizeof level);
  memcpy(&money, &record.money, sizeof money);
  WriteLittleEndian(level, bytes + 4);
  WriteLittleEndian(money, bytes + 8);
}

ScoreRecord MakeRecord(const char* name, int level, float money) {
  ScoreRecord record = {{0, 0, 0, 0}, level, money};
  for (int i = 0; i < 3 && name[i]; ++i) record.name[i] = name[i];
  return record;
}

enum class FileRead { Missing, Read, Failed };

// Reads the file's whole records into `table`; `count` tells how many.
FileRead ReadScoreFile(ScoreRecord* table, int* count) {
  *count = 0;
  FILE* file = fopen(AssetFile::Scores, "rb");
  if (!file) {
    if (errno == ENOENT) return FileRead::Missing;
    fprintf(stderr, "%s: cannot open: %s\n", AssetFile::Scores, strerror(errno));
    return FileRead::Failed;
  }
  unsigned char bytes[ScoreFileBytes];
  const size_t size = fread(bytes, 1, sizeof bytes, file);
  const bool failed = ferror(file) != 0;
  const int readError = errno;
  fclose(file);
  if (failed) {
    fprintf(stderr, "%s: cannot read: %s\n", AssetFile::Scores, strerror(readError));
    return FileRead::Failed;
  }
  *count = DecodeScoreFile(bytes, size, table);
  return FileRead::Read;
}

// Writes the table beside the file, flushed to disk, and renames it over the file, so that
// a power failure leaves either the old table or the new one. False when any step failed;
// the old file is then kept and the new one removed.
bool WriteScoreFile(const ScoreRecord* table) {
  unsigned char bytes[ScoreFileBytes];
  EncodeScoreFile(table, bytes);
  FILE* file = fopen(AssetFile::ScoresNew, "wb");
  if (!file) {
    fprintf(stderr, "%s: cannot create: %s\n", AssetFile::ScoresNew, strerror(errno));
    return false;
  }
  const char* step = nullptr;
  if (fwrite(bytes, 1, sizeof bytes, file) != sizeof bytes) {
    step = "write";
  } else if (fflush(file) != 0) {
    step = "flush";
  } else if (fsync(fileno(file)) != 0) {
    step = "sync";
  }
  int error = errno;
  if (fclose(file) != 0 && !step) {
    step = "close";
    error = errno;
  }
  if (!step && rename(AssetFile::ScoresNew, AssetFile::Scores) != 0) {
    step = "rename";
    error = errno;
  }
  if (step) {
    fprintf(stderr, "%s: cannot %s: %s\n", AssetFile::ScoresNew, step, strerror(error));
    remove(AssetFile::ScoresNew);
    return false;
  }
  sync();
  return true;
}

}  // namespace

int DecodeScoreFile(const unsigned char* bytes, size_t size, ScoreRecord* table) {
  int count = 0;
  while (count < ScoreCount && size >= static_cast<size_t>(ScoreRecordBytes) * (count + 1)) {
    DecodeRecord(bytes + ScoreRecordBytes * count, &table[count]);
    ++count;
  }
  return count;
}

void EncodeScoreFile(const ScoreRecord* table, unsigned char bytes[ScoreFileBytes]) {
  for (int i = 0; i < ScoreCount; ++i) EncodeRecord(table[i], bytes + ScoreRecordBytes * i);
}

void MergeScore(const ScoreRecord* records, int count, const ScoreRecord& result,
                ScoreRecord merged[ScoreCount]) {
  int filled = 0;
  bool resultIn = false;
  for (int i = 0; i < count && filled < ScoreCount; ++i) {
    if (!resultIn && records[i].money < result.money) {
      merged[filled++] = result;
      resultIn = true;
      if (filled == ScoreCount) break;  // the record read with it falls out
    }
    merged[filled++] = records[i];
  }
  if (!resultIn && filled < ScoreCount) merged[filled++] = result;
  while (filled < ScoreCount) merged[filled++] = FillerRecord;
}

void ReadScores() {
  ScoreRecord records[ScoreCount];
  int count = 0;
  if (ReadScoreFile(records, &count) != FileRead::Read) return;
  for (int i = 0; i < count; ++i) scoreTable[i] = records[i];
}

void AddScore(const char* name, int level, float money) {
  ScoreRecord records[ScoreCount];
  int count = 0;
  bool stored = false;
  // A file that exists but cannot be read is left as it is, and so is scoreTable.
  if (ReadScoreFile(records, &count) != FileRead::Failed) {
    MergeScore(records, count, MakeRecord(name, level, money), scoreTable);
    stored = WriteScoreFile(scoreTable);
  }
  if (!stored) fputs("File not open", stdout);
  printf("%s added\n", name);
}
