// Temporary folders: what each use holds, the working directory while it lives, and that
// nothing is left behind.
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

TEST(TempFolder, HoldsWhatItsUseAsksAndLeavesNothingBehind) {
  const struct {
    TempFolderUse use;
    bool entered, hasData, dataCopied;
  } cases[] = {
      {TempFolderUse::Apart, false, false, false},
      {TempFolderUse::WorkingFolder, true, false, false},
      {TempFolderUse::EmptyData, true, true, false},
      {TempFolderUse::CopiedData, true, true, true},
  };
  TempFolder home(TempFolderUse::EmptyData);  // a data/ with one file for CopiedData to copy
  std::ofstream(home.path() / "data" / "level.txt") << "three\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.use));
    fs::path made;
    {
      TempFolder folder(c.use);
      made = folder.path();
      EXPECT_TRUE(fs::is_directory(made));
      EXPECT_NE(made, home.path());
      EXPECT_TRUE(fs::equivalent(fs::current_path(), c.entered ? made : home.path()));
      EXPECT_EQ(fs::is_directory(made / "data"), c.hasData);
      EXPECT_EQ(fs::exists(made / "data" / "level.txt"), c.dataCopied);
      std::ofstream(made / "written.txt") << "x";
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), home.path()));
  }
  EXPECT_TRUE(fs::exists(home.path() / "data" / "level.txt")) << "the original stays";
}
