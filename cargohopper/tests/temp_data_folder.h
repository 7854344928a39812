// A temporary working folder with an empty data/ in it, for tests that read or write data/
// files: CTest runs tests in parallel, and each must see only its own files.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class TempDataFolder {
 public:
  TempDataFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "cargohopper-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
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

  // The working folder the test started in (the build's cargohopper/ folder).
  const std::filesystem::path& previous() const { return previous_; }
  // Copies a file of the build's data/ into this folder's data/.
  void CopyFromBuild(const char* relativePath) const {
    std::filesystem::copy_file(previous_ / relativePath, path_ / relativePath,
                               std::filesystem::copy_options::overwrite_existing);
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};
