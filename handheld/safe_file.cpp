// Opening and reading only regular files, never blocking, within a bound.
#include "safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

// Opens first and judges the open descriptor with fstat, so the file checked is the one later
// read. On success the caller owns the descriptor; on failure it gets -1, a reason and one flag
// set in check.
int OpenRegularFile(const char* path, std::string* why, FileCheck* check) {
  FileCheck ignored;
  if (!check) check = &ignored;
  *check = FileCheck();
  // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before fstat could
  // refuse it.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    check->missing = errno == ENOENT;
    check->unreadable = !check->missing;
    *why = strerror(errno);
    return -1;
  }
  struct stat info;
  if (fstat(fd, &info) != 0) {
    check->unreadable = true;
    *why = strerror(errno);
    close(fd);
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    check->notRegular = true;
    *why = S_ISDIR(info.st_mode) ? "a directory, not a regular file" : "not a regular file";
    close(fd);
    return -1;
  }
  check->mode = info.st_mode & 0777;
  const int flags = fcntl(fd, F_GETFL);
  if (flags != -1) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

// Stops at limit bytes and still succeeds, so a longer file comes back cut short.
bool ReadRegularFile(const char* path, size_t limit, std::string* contents, std::string* why,
                     FileCheck* check) {
  FileCheck ignored;
  if (!check) check = &ignored;
  contents->clear();
  const int fd = OpenRegularFile(path, why, check);
  if (fd < 0) return false;
  char chunk[4096];
  bool failed = false;
  while (contents->size() < limit) {
    // With a limit of 5000 the reads ask for at most 4096, then 904 bytes.
    const size_t wanted = std::min(sizeof chunk, limit - contents->size());
    const ssize_t n = read(fd, chunk, wanted);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *why = strerror(errno);
      check->unreadable = true;
      failed = true;
      break;
    }
    if (n == 0) break;
    contents->append(chunk, static_cast<size_t>(n));
  }
  close(fd);
  // A read that fails midway leaves no partial contents behind.
  if (failed) contents->clear();
  return !failed;
}

bool ReadWholeFile(const char* path, size_t limit, std::string* contents, std::string* why,
                   FileCheck* check) {
  // The extra byte tells a file of exactly limit bytes from a longer one: with limit 10, a size of
  // 11 is refused.
  if (!ReadRegularFile(path, limit + 1, contents, why, check)) return false;
  if (contents->size() <= limit) return true;
  contents->clear();
  char text[64];
  constexpr size_t MiB = 1024 * 1024;
  if (limit % MiB == 0)
    snprintf(text, sizeof text, "longer than %zu MiB", limit / MiB);
  else
    snprintf(text, sizeof text, "longer than %zu bytes", limit);
  *why = text;
  return false;
}
