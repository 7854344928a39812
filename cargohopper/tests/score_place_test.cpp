// Where the score table lives: data/ where the game may write there, else the player's own
// folder, with the table the player had in data/ carried over once.
#include "score_place.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "asset_files.h"
#include "handheld.h"
#include "harness.h"
#include "installed_game.h"
#include "scores.h"
#include "seams.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

Bytes ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// `count` records named NAA, NBA, ... with falling money.
Bytes Records(int count, char first = 'N') {
  ScoreRecord table[ScoreCount] = {};
  for (int i = 0; i < count; ++i) {
    table[i] = {{first, static_cast<char>('A' + i), 'A', 0}, 1, 100.0f - i};
  }
  Bytes bytes(ScoreFileBytes);
  EncodeScoreFile(table, bytes.data());
  bytes.resize(static_cast<size_t>(count) * ScoreRecordBytes);
  return bytes;
}

// A game started in a working folder with data/ that it may not write (an installed game),
// and the player's data folder inside the test's folder. Puts the table's place, the seams
// and the score table back afterwards.
class InstalledScores : public testing::Test {
 protected:
  InstalledScores() {
    saved_ = {AssetFile::Scores, AssetFile::ScoresLock, AssetFile::ScoresTemp,
              AssetFile::ScoresBad};
    memcpy(savedTable_, scoreTable, sizeof scoreTable);
    savedWritable_ = folderWritable;
    savedSyncAll_ = SyncAll;
    folderWritable = [](const char*) { return false; };
  }
  ~InstalledScores() override {
    AssetFile::Scores = saved_[0];
    AssetFile::ScoresLock = saved_[1];
    AssetFile::ScoresTemp = saved_[2];
    AssetFile::ScoresBad = saved_[3];
    memcpy(scoreTable, savedTable_, sizeof scoreTable);
    folderWritable = savedWritable_;
    SyncAll = savedSyncAll_;
  }

  // What a start of the game prints on standard error while it places the table.
  std::string Start() {
    testing::internal::CaptureStderr();
    PlaceScoreTableForPlayer();
    return testing::internal::GetCapturedStderr();
  }

  TempFolder folder_{TempFolderUse::EmptyData};
  const fs::path own_ = folder_.path() / "own";
  const fs::path table_ = own_ / "cargohopper/hs.txt";
  ScopedEnvironmentVariable dataHome_{"XDG_DATA_HOME", own_.c_str()};

 private:
  std::vector<const char*> saved_;
  ScoreRecord savedTable_[ScoreCount];
  bool (*savedWritable_)(const char*);
  void (*savedSyncAll_)();
};

}  // namespace

TEST_F(InstalledScores, TheTableIsMadeInThePlayersFolderOnTheFirstResult) {
  Start();
  if (HandheldBuild) {
    // The handheld keeps data/hs.txt whatever the folder's permissions.
    EXPECT_STREQ(AssetFile::Scores, "data/hs.txt");
    return;
  }
  EXPECT_EQ(AssetFile::Scores, table_.string());
  EXPECT_FALSE(fs::exists(table_));  // nothing to carry: no file yet
  testing::internal::CaptureStdout();
  AddScore("NEW", 2, 50.0f);
  AddScore("TWO", 1, 70.0f);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "NEW added\nTWO added\n");
  const Bytes table = ReadBytes(table_);
  ASSERT_EQ(table.size(), static_cast<size_t>(ScoreFileBytes));
  EXPECT_EQ(std::string(table.begin(), table.begin() + 3), "TWO");
  EXPECT_EQ(std::string(table.begin() + 12, table.begin() + 15), "NEW");
  // Nothing written into data/, nothing left beside the table but its lock.
  EXPECT_TRUE(fs::is_empty("data"));
  std::vector<std::string> beside;
  for (const auto& entry : fs::directory_iterator(table_.parent_path())) {
    beside.push_back(entry.path().filename().string());
  }
  std::sort(beside.begin(), beside.end());
  EXPECT_EQ(beside, (std::vector<std::string>{"hs.txt", "hs.txt.lock"}));
}

TEST_F(InstalledScores, ATableInDataIsCarriedOverOnceAndLeftWhereItWas) {
  if (HandheldBuild) GTEST_SKIP() << "the handheld's table stays in data/";
  struct Case {
    const char* what;
    Bytes old;      // in data/hs.txt; empty: no file
    Bytes carried;  // the new table after the start; empty: none made
    bool named;     // the start names the old file
  };
  const Bytes notANumber = [] {
    Bytes b = Records(3);
    const Bytes nan = {0x00, 0x00, 0xC0, 0x7F};  // the second record's money
    std::copy(nan.begin(), nan.end(), b.begin() + ScoreRecordBytes + 8);
    return b;
  }();
  const Case cases[] = {
      {"a whole table", Records(10), Records(10), true},
      {"three records", Records(3), Records(3), true},
      {"three records and a partial one",
       [] {
         Bytes b = Records(4);
         b.resize(b.size() - 5);
         return b;
       }(),
       Records(3), true},
      {"no table", notANumber, {}, true},
      {"no file", {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(own_);
    fs::remove("data/hs.txt");
    if (!c.old.empty()) WriteBytes("data/hs.txt", c.old);
    const std::string said = Start();
    EXPECT_EQ(said.find("data/hs.txt") != std::string::npos, c.named) << said;
    EXPECT_EQ(fs::exists(table_), !c.carried.empty());
    if (!c.carried.empty()) {
      EXPECT_EQ(ReadBytes(table_), c.carried);
    }
    if (!c.old.empty()) {
      EXPECT_EQ(ReadBytes("data/hs.txt"), c.old);
    }
  }
  // Once the player's table exists, the old one is never read again.
  fs::remove_all(own_);
  WriteBytes("data/hs.txt", Records(2, 'O'));
  Start();
  WriteBytes("data/hs.txt", Records(5, 'P'));
  EXPECT_EQ(Start(), "");
  EXPECT_EQ(ReadBytes(table_), Records(2, 'O'));
}

TEST(ScorePlace, AWritableDataFolderKeepsTheTableInData) {
  const char* before = AssetFile::Scores;
  bool (*savedWritable)(const char*) = folderWritable;
  folderWritable = [](const char*) { return true; };
  PlaceScoreTableForPlayer();
  EXPECT_STREQ(AssetFile::Scores, "data/hs.txt");
  EXPECT_EQ(AssetFile::Scores, before);
  folderWritable = savedWritable;
}
