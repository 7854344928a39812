// An installed game's data found from the program's place, the player's own folders, the
// folder a game writes to, and the line about a window larger than the display.
#include "installed_game.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "handheld.h"
#include "harness.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

TEST(InstalledGame, DataAreFoundRelativeToTheProgramOnlyInAnInstall) {
  TempFolder folder(TempFolderUse::Apart);
  const fs::path root = folder.path();
  fs::create_directories(root / "games");
  fs::create_directories(root / "share/games/cargohopper/data");
  fs::create_directories(root / "share/games/sepulcrino");  // no data/ in it
  fs::create_directories(root / "tree/cargohopper/data");   // a handheld layout
  const struct {
    fs::path program;
    fs::path found;  // empty: not an install
  } cases[] = {
      {root / "games/cargohopper", root / "games/../share/games/cargohopper"},
      {root / "games/sepulcrino", {}},
      {root / "games/blockdrop", {}},
      {root / "tree/cargohopper/cargohopper", {}},
      {"cargohopper", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InstalledDataFolder(c.program.string()), c.found.string()) << c.program;
  }
}

TEST(InstalledGame, PlayerFoldersFollowTheXdgVariablesElseHome) {
  const struct {
    const char* dataHome;
    const char* stateHome;
    const char* home;
    const char* data;
    const char* state;
  } cases[] = {
      {"/x/data", "/x/state", "/home/p", "/x/data/cargohopper", "/x/state/cargohopper"},
      {"", "", "/home/p", "/home/p/.local/share/cargohopper", "/home/p/.local/state/cargohopper"},
      // A relative path in a variable is ignored.
      {"rel/data", "rel", "/home/p", "/home/p/.local/share/cargohopper",
       "/home/p/.local/state/cargohopper"},
      {"", "", "", "", ""},
      {"/x/data", "", "", "/x/data/cargohopper", ""},
  };
  for (const auto& c : cases) {
    ScopedEnvironmentVariable data("XDG_DATA_HOME", c.dataHome);
    ScopedEnvironmentVariable state("XDG_STATE_HOME", c.stateHome);
    ScopedEnvironmentVariable home("HOME", c.home);
    EXPECT_EQ(PlayerFolder(PlayerFiles::Data, "cargohopper"), c.data) << c.dataHome;
    EXPECT_EQ(PlayerFolder(PlayerFiles::State, "cargohopper"), c.state) << c.stateHome;
  }
}

namespace {

// While it lives, folderWritable answers `writable` for every folder.
class WritableSeam {
 public:
  explicit WritableSeam(bool writable) : previous_(folderWritable) {
    folderWritable =
        writable ? [](const char*) { return true; } : [](const char*) { return false; };
  }
  ~WritableSeam() { folderWritable = previous_; }

 private:
  bool (*previous_)(const char*);
};

}  // namespace

TEST(InstalledGame, AGameWritesInItsFolderElseInThePlayersOwnMadeOnFirstUse) {
  TempFolder folder(TempFolderUse::EmptyData);
  const std::string own = (folder.path() / "share").string();
  ScopedEnvironmentVariable data("XDG_DATA_HOME", own.c_str());
  {
    WritableSeam writable(true);
    EXPECT_EQ(WritableFolder("data", "cargohopper"), "data");
    EXPECT_FALSE(fs::exists(own));
  }
  WritableSeam readOnly(false);
  if (!HandheldBuild) {
    EXPECT_EQ(WritableFolder("data", "cargohopper"), own + "/cargohopper");
    EXPECT_TRUE(fs::is_directory(own + "/cargohopper"));
    EXPECT_EQ(fs::status(own + "/cargohopper").permissions() & fs::perms::all,
              fs::perms::owner_all);
    // Nowhere to go: the folder given, and one line.
    ScopedEnvironmentVariable noData("XDG_DATA_HOME", "");
    ScopedEnvironmentVariable noHome("HOME", "");
    EXPECT_EQ(WritableFolder("data", "cargohopper"), "");
  } else {
    // The handheld keeps data/ whatever the folder's permissions.
    EXPECT_EQ(WritableFolder("data", "cargohopper"), "data");
    EXPECT_FALSE(fs::exists(own));
  }
}

TEST(InstalledGame, MakeFoldersMakesTheWholePathAndRefusesAFileInTheWay) {
  TempFolder folder(TempFolderUse::Apart);
  const fs::path deep = folder.path() / "a/b/c";
  EXPECT_TRUE(MakeFolders(deep.string()));
  EXPECT_TRUE(fs::is_directory(deep));
  EXPECT_TRUE(MakeFolders(deep.string()));  // already there
  std::ofstream(folder.path() / "file") << "x";
  EXPECT_FALSE(MakeFolders((folder.path() / "file").string()));
  EXPECT_FALSE(MakeFolders((folder.path() / "file/d").string()));
}
