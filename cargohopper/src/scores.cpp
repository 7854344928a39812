// The score file: read, merged with a new result and written back whole, byte by byte in
// little-endian order so that the file is the same on every machine.
#include "scores.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "asset_files.h"
#include "safe_file.h"
#include "seams.h"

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
  for (int i = 0; i < 4; ++i) record->name[i] = static_cast<char>(bytes[i]);
  const Uint32 level = ReadLittleEndian(bytes + 4);
  memcpy(&record->level, &level, sizeof level);
  const Uint32 money = ReadLittleEndian(bytes + 8);
  memcpy(&record->money, &money, sizeof money);
}

void EncodeRecord(const ScoreRecord& record, unsigned char* bytes) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(record.name[i]);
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

enum class FileRead { Missing, Read, Failed, NotATable };

// What the score file held, with its permission bits when it exists.
struct ScoreFile {
  FileRead read = FileRead::Missing;
  mode_t mode = 0;
  ScoreRecord records[ScoreCount];
  int count = 0;
};

// Reads the file's whole records; bytes past the tenth record are not read.
ScoreFile ReadScoreFile() {
  ScoreFile file;
  std::string contents, why;
  FileCheck check;
  if (!ReadRegularFile(AssetFile::Scores, ScoreFileBytes, &contents, &why, &check)) {
    if (check.missing) return file;
    if (check.notRegular) {
      fprintf(stderr, "%s: not a regular file, left alone\n", AssetFile::Scores);
    } else {
      fprintf(stderr, "%s: cannot read: %s\n", AssetFile::Scores, why.c_str());
    }
    file.read = FileRead::Failed;
    return file;
  }
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(contents.data());
  const size_t size = contents.size();
  file.mode = check.mode;
  if (!ScoreFileValid(bytes, size)) {
    file.read = FileRead::NotATable;
    return file;
  }
  file.read = FileRead::Read;
  file.count = DecodeScoreFile(bytes, size, file.records);
  return file;
}

// The player keeps a table from being written by taking its write permission away.
bool ReadOnly(const ScoreFile& file) {
  if (file.read == FileRead::Missing) return false;
  return (file.mode & 0222) == 0 || access(AssetFile::Scores, W_OK) != 0;
}

constexpr int MaxSetAside = 1000;  // files set aside before the next one stays in place

// The first name free for a file set aside: ScoresBad, then ScoresBad.1, .2, and so on, so
// that no earlier one is replaced. Empty when all are taken.
std::string FreeSetAsidePath() {
  for (int n = 0; n < MaxSetAside; ++n) {
    const std::string path =
        n == 0 ? AssetFile::ScoresBad : std::string(AssetFile::ScoresBad) + "." + std::to_string(n);
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 && errno == ENOENT) return path;
  }
  return "";
}

// A file that is not a score table goes aside, out of the game's way and kept for a person
// to look at; the game then goes on as without a file. False when it stays where it is.
bool MoveAside(const ScoreFile& file, bool locked) {
  const char* reason = nullptr;
  std::string aside;
  if (!locked) {
    reason = "the table is not locked";
  } else if (ReadOnly(file)) {
    reason = "it is read-only";
  } else if ((aside = FreeSetAsidePath()).empty()) {
    reason = "too many tables set aside already";
  } else if (rename(AssetFile::Scores, aside.c_str()) != 0) {
    reason = strerror(errno);
  }
  if (reason) {
    fprintf(stderr, "%s: not a score table, left where it is: %s\n", AssetFile::Scores, reason);
    return false;
  }
  fprintf(stderr, "%s: not a score table, moved to %s\n", AssetFile::Scores, aside.c_str());
  return true;
}

constexpr int LockWaitMs = 1000;  // a game holds the lock for one write: milliseconds
constexpr int LockRetryMs = 10;

// Locks the score table against the other games in the same folder; the lock file's
// descriptor, or -1 (with errno) when the lock could not be had.
int LockScoreFile() {
  const int fd =
      open(AssetFile::ScoresLock, O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  for (int waited = 0;; waited += LockRetryMs) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    const int error = errno;
    if ((error != EWOULDBLOCK && error != EINTR) || waited >= LockWaitMs) {
      close(fd);
      errno = error;
      return -1;
    }
    usleep(LockRetryMs * 1000);
  }
}

void Unlock(int lock) {
  if (lock >= 0) close(lock);  // closing the descriptor releases the lock
}

// The folder of `path`, for flushing the folder entry after a rename.
std::string FolderOf(const char* path) {
  const char* slash = strrchr(path, '/');
  return slash ? std::string(path, static_cast<size_t>(slash - path)) : std::string(".");
}

bool WriteAll(int fd, const unsigned char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Writes the table's bytes to a file of its own beside the table, flushed to disk, and renames
// it over the table, so that a power failure leaves either the old table or the new one; then
// flushes the folder, which holds the rename. False when a step failed; the old file is then
// kept and the new one removed.
bool WriteScoreBytes(const unsigned char* bytes, size_t size, mode_t mode) {
  std::string temp = AssetFile::ScoresTemp;
  const int fd = mkostemp(&temp[0], O_CLOEXEC);
  if (fd < 0) {
    fprintf(stderr, "%s: cannot create: %s\n", temp.c_str(), strerror(errno));
    return false;
  }
  const char* step = nullptr;
  if (!WriteAll(fd, bytes, size)) {
    step = "write";
  } else if (fchmod(fd, mode) != 0) {
    step = "set the permissions of";
  } else if (fsync(fd) != 0) {
    step = "sync";
  }
  int error = errno;
  if (close(fd) != 0 && !step) {
    step = "close";
    error = errno;
  }
  if (!step && rename(temp.c_str(), AssetFile::Scores) != 0) {
    step = "rename";
    error = errno;
  }
  if (step) {
    fprintf(stderr, "%s: cannot %s: %s\n", temp.c_str(), step, strerror(error));
    unlink(temp.c_str());
    return false;
  }
  const std::string folder = FolderOf(AssetFile::Scores);
  const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0 || fsync(folderFd) != 0) {
    // The table is in place; only its survival of a power cut is in doubt.
    fprintf(stderr, "%s: cannot sync: %s\n", folder.c_str(), strerror(errno));
  }
  if (folderFd >= 0) close(folderFd);
  if (SyncAll) SyncAll();
  return true;
}

// The new table keeps the old one's permissions.
bool WriteScoreFile(const ScoreRecord* table, const ScoreFile& old) {
  unsigned char bytes[ScoreFileBytes];
  EncodeScoreFile(table, bytes);
  return WriteScoreBytes(bytes, sizeof bytes,
                         old.read == FileRead::Missing ? NewFileMode() : old.mode);
}

}  // namespace

bool ScoreFileValid(const unsigned char* bytes, size_t size) {
  for (size_t at = 0; at + ScoreRecordBytes <= size && at < ScoreFileBytes;
       at += ScoreRecordBytes) {
    for (int i = 0; i < 4 && bytes[at + i] != 0; ++i) {
      if (bytes[at + i] < 0x20 || bytes[at + i] > 0x7E) return false;
    }
    ScoreRecord record;
    DecodeRecord(bytes + at, &record);
    if (!std::isfinite(record.money)) return false;
  }
  return true;
}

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
  const int lock = LockScoreFile();
  const ScoreFile file = ReadScoreFile();
  if (file.read == FileRead::NotATable) MoveAside(file, lock >= 0);
  Unlock(lock);
  if (file.read != FileRead::Read) return;
  for (int i = 0; i < file.count; ++i) scoreTable[i] = file.records[i];
}

void AddScore(const char* name, int level, float money) {
  const int lock = LockScoreFile();
  const int lockError = errno;
  ScoreFile file = ReadScoreFile();
  if (file.read == FileRead::NotATable) {
    file.read = MoveAside(file, lock >= 0) ? FileRead::Missing : FileRead::Failed;
  }
  bool stored = false;
  // A file that exists but cannot be read is left as it is, and so is scoreTable.
  if (file.read != FileRead::Failed) {
    MergeScore(file.records, file.count, MakeRecord(name, level, money), scoreTable);
    if (lock < 0) {
      fprintf(stderr, "%s: cannot lock: %s\n", AssetFile::ScoresLock,
              lockError == EWOULDBLOCK ? "held by another game" : strerror(lockError));
    } else if (ReadOnly(file)) {
      fprintf(stderr, "%s: read-only, not written\n", AssetFile::Scores);
    } else {
      stored = WriteScoreFile(scoreTable, file);
    }
  }
  Unlock(lock);
  if (!stored) fputs("File not open", stdout);
  printf("%s added\n", name);
}

void CarryScoresOver(const char* oldTable) {
  const int lock = LockScoreFile();
  if (lock < 0) return;  // the next start tries again
  struct stat info;
  std::string contents, why;
  FileCheck check;
  if (lstat(AssetFile::Scores, &info) != 0 && errno == ENOENT &&
      ReadRegularFile(oldTable, ScoreFileBytes, &contents, &why, &check)) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(contents.data());
    const size_t whole = contents.size() / ScoreRecordBytes * ScoreRecordBytes;
    if (!ScoreFileValid(bytes, contents.size())) {
      fprintf(stderr, "%s: not a score table, not carried over\n", oldTable);
    } else if (whole > 0 && WriteScoreBytes(bytes, whole, NewFileMode())) {
      fprintf(stderr, "%s: carried over to %s\n", oldTable, AssetFile::Scores);
    }
  }
  Unlock(lock);
}
