// Temporary folders for tests.
#include "temp_folder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fs = std::filesystem;

TempFolder::TempFolder(TempFolderUse use) : previous_(fs::current_path()) {
  std::string pattern = (fs::temp_directory_path() / "game-test-XXXXXX").string();
  // mkdtemp replaces the Xs in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) {
    perror("mkdtemp");
    abort();
  }
  path_ = pattern;
  if (use == TempFolderUse::EmptyData) fs::create_directory(path_ / "data");
  if (use == TempFolderUse::CopiedData)
    fs::copy(previous_ / "data", path_ / "data", fs::copy_options::recursive);
  // Apart leaves the working folder alone.
  if (use != TempFolderUse::Apart) fs::current_path(path_);
}

TempFolder::~TempFolder() {
  // Errors go into `ignored`, so the destructor does not throw on them; the working folder is left
  // before it is removed.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}
