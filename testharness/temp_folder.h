// A fresh folder under the system's temporary folder for one test, removed with everything in
// it when the object goes: CTest runs tests in parallel, and each must see only its own files.
#pragma once

#include <filesystem>

// What the folder holds when it is made, and whether it becomes the working directory.
enum class TempFolderUse {
  Apart,          // an empty folder; the working directory stays
  WorkingFolder,  // an empty folder, the working directory while the object lives
  EmptyData,      // the working directory, with an empty data/ in it
  CopiedData,     // the working directory, with a copy of the previous working directory's data/
};

class TempFolder {
 public:
  // Ends the program when the folder cannot be made: a test never falls back on real files.
  explicit TempFolder(TempFolderUse use);
  // Goes back to the previous working directory, then removes the folder.
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_, path_;
};
