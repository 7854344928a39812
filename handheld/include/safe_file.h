// Reading a game's files without trusting them: only regular files are opened, a FIFO or a
// device can never hold the game up, and no read takes more than the caller's bound.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

// The one reason a game gives for a file it could not open or read, whatever the system said.
constexpr const char* MissingOrUnreadable = "missing or unreadable";

// The longest sound file a game reads: minutes of the mixer's 16-bit stereo.
constexpr size_t SoundFileLimit = 8 * 1024 * 1024;

// What the open found, for callers that treat the cases apart.
struct FileCheck {
  bool missing = false;     // no file of that name
  bool unreadable = false;  // there, but it could not be opened or read (permissions, I/O)
  bool notRegular = false;  // a FIFO, a device, a folder...
  mode_t mode = 0;          // permission bits of a regular file
};

// Opens `path` read-only when it is a regular file. The open does not block (O_NONBLOCK), so
// a FIFO without a writer cannot stop the game; the descriptor returned blocks as usual. -1
// otherwise, with `why` set to a short reason for the caller's one line ("No such file or
// directory", "not a regular file").
int OpenRegularFile(const char* path, std::string* why, FileCheck* check = nullptr);

// The first `limit` bytes of the regular file at `path` (all of it when it is shorter). A
// caller that must know whether the file was longer asks for one byte more than it accepts.
// False with `why` set when the file cannot be opened or read.
bool ReadRegularFile(const char* path, size_t limit, std::string* contents, std::string* why,
                     FileCheck* check = nullptr);

// The whole regular file at `path`, which must hold at most `limit` bytes. False with `why`
// set when it cannot be opened or read, or is longer (e.g. "longer than 8 MiB").
bool ReadWholeFile(const char* path, size_t limit, std::string* contents, std::string* why,
                   FileCheck* check = nullptr);
