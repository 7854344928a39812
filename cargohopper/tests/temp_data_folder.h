// A temporary working folder with an empty data/ in it, for tests that read or write data/
// files: CTest runs tests in parallel, and each must see only its own files.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

class TempDataFolder {
 public:
  TempDataFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "cargohopper-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      perror("mkdtemp");  // never fall back on the build's own data/
      abort();
    }
    path_ = pattern;
    std::filesystem::create_directory(path_ / "data");
    std::filesystem::current_path(path_);
  }
  ~TempDataFolder() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};
