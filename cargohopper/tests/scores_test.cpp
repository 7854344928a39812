// The score file: its bytes, the merge of a new result, short, damaged and unreadable files,
// and writes that fail.
#include "scores.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "asset_files.h"
#include "harness.h"
#include "temp_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes ReadFileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const char* path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

ScoreRecord Record(const char* name, int level, float money) {
  ScoreRecord r = {{0, 0, 0, 0}, level, money};
  for (int i = 0; i < 3 && name[i]; ++i) r.name[i] = name[i];
  return r;
}

// Ten records named R0..R9 with the given money, level = place.
std::vector<ScoreRecord> Table(const std::vector<float>& moneys) {
  std::vector<ScoreRecord> table;
  for (size_t i = 0; i < moneys.size(); ++i) {
    const char name[4] = {'R', static_cast<char>('0' + i), 0, 0};
    table.push_back(Record(name, static_cast<int>(i), moneys[i]));
  }
  return table;
}

Bytes Encode(std::vector<ScoreRecord> table) {
  table.resize(ScoreCount, Record("", 0, 0.0f));
  Bytes bytes(ScoreFileBytes);
  EncodeScoreFile(table.data(), bytes.data());
  return bytes;
}

std::string Names(const ScoreRecord* table, int count = ScoreCount) {
  std::string names;
  for (int i = 0; i < count; ++i) names += std::string(table[i].name) + " ";
  return names;
}

std::string NamesInFile() {
  const Bytes bytes = ReadFileBytes(AssetFile::Scores);
  ScoreRecord table[ScoreCount] = {};
  const int count = DecodeScoreFile(bytes.data(), bytes.size(), table);
  return Names(table, count);
}

// Runs AddScore and returns what it printed on standard output.
std::string AddScoreOutput(const char* name, int level, float money) {
  testing::internal::CaptureStdout();
  AddScore(name, level, money);
  fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

class ScoreFile : public testing::Test {
 protected:
  void SetUp() override { memcpy(savedTable_, scoreTable, sizeof scoreTable); }
  void TearDown() override { memcpy(scoreTable, savedTable_, sizeof scoreTable); }
  TempFolder folder_{TempFolderUse::EmptyData};

 private:
  ScoreRecord savedTable_[ScoreCount];
};

const std::vector<float> TenMoneys = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};

TEST_F(ScoreFile, NewResultGoesBeforeTheFirstRecordWithLessMoney) {
  struct Case {
    const char* what;
    bool fileExists;
    float money;
    const char* expectedNames;
  };
  const Case cases[] = {
      {"as much as the fifth, more than the sixth", true, 60.0f, "R0 R1 R2 R3 R4 NEW R5 R6 R7 R8 "},
      {"less than all ten", true, 5.0f, "R0 R1 R2 R3 R4 R5 R6 R7 R8 R9 "},
      {"as much as the tenth", true, 10.0f, "R0 R1 R2 R3 R4 R5 R6 R7 R8 R9 "},
      {"more than the tenth, less than the ninth", true, 15.0f, "R0 R1 R2 R3 R4 R5 R6 R7 R8 NEW "},
      {"more than the tenth, as much as the ninth", true, 20.0f, "R0 R1 R2 R3 R4 R5 R6 R7 R8 NEW "},
      {"more than all", true, 1000.0f, "NEW R0 R1 R2 R3 R4 R5 R6 R7 R8 "},
      {"no file", false, 0.0f, "NEW AAA AAA AAA AAA AAA AAA AAA AAA AAA "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(AssetFile::Scores);
    if (c.fileExists) WriteFileBytes(AssetFile::Scores, Encode(Table(TenMoneys)));
    EXPECT_EQ(AddScoreOutput("NEW", 2, c.money), "NEW added\n");
    EXPECT_EQ(NamesInFile(), c.expectedNames);
    EXPECT_EQ(Names(scoreTable), c.expectedNames);
    EXPECT_FALSE(std::filesystem::exists(AssetFile::ScoresNew));
  }
}

TEST_F(ScoreFile, TableLeftAsItWasIsWrittenBackByteForByte) {
  const Bytes old = Encode(Table(TenMoneys));
  WriteFileBytes(AssetFile::Scores, old);
  AddScoreOutput("NEW", 1, 1.0f);
  EXPECT_EQ(ReadFileBytes(AssetFile::Scores), old);
}

TEST_F(ScoreFile, FirstResultOfANewFileIsStoredAsTheseBytes) {
  EXPECT_EQ(AddScoreOutput("BAA", 3, 12.5f), "BAA added\n");
  Bytes expected = {'B', 'A', 'A', 0, 3, 0, 0, 0, 0x00, 0x00, 0x48, 0x41};  // 12.5f
  for (int i = 1; i < ScoreCount; ++i) {
    expected.insert(expected.end(), {'A', 'A', 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0});
  }
  EXPECT_EQ(ReadFileBytes(AssetFile::Scores), expected);
}

TEST_F(ScoreFile, RecordsAreLittleEndianWhateverTheMachine) {
  const ScoreRecord r = Record("XYZ", -2, -1.5f);  // -1.5f is 0xBFC00000
  const Bytes bytes = Encode({r});
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12),
            (Bytes{'X', 'Y', 'Z', 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0xBF}));
  ScoreRecord decoded[ScoreCount] = {};
  ASSERT_EQ(DecodeScoreFile(bytes.data(), bytes.size(), decoded), ScoreCount);
  EXPECT_STREQ(decoded[0].name, "XYZ");
  EXPECT_EQ(decoded[0].level, -2);
  EXPECT_EQ(decoded[0].money, -1.5f);
}

// A short file lists fewer results: its whole records are used, a partial record is
// ignored, and a new result that beats none of them follows them.
TEST_F(ScoreFile, ShortFileIsATableOfFewerResults) {
  struct Case {
    const char* what;
    size_t bytes;
    float money;
    const char* expectedNames;
  };
  const Case cases[] = {
      {"five records, result below all", 60, 1.0f, "R0 R1 R2 R3 R4 NEW AAA AAA AAA AAA "},
      {"five records and a partial one", 67, 1.0f, "R0 R1 R2 R3 R4 NEW AAA AAA AAA AAA "},
      {"five records, result second", 60, 95.0f, "R0 NEW R1 R2 R3 R4 AAA AAA AAA AAA "},
      {"empty file, as a new file", 0, 0.0f, "NEW AAA AAA AAA AAA AAA AAA AAA AAA AAA "},
      {"a partial record only", 11, 0.0f, "NEW AAA AAA AAA AAA AAA AAA AAA AAA AAA "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes bytes = Encode(Table(TenMoneys));
    bytes.resize(c.bytes);
    WriteFileBytes(AssetFile::Scores, bytes);
    EXPECT_EQ(AddScoreOutput("NEW", 1, c.money), "NEW added\n");
    EXPECT_EQ(NamesInFile(), c.expectedNames);
    EXPECT_EQ(ReadFileBytes(AssetFile::Scores).size(), static_cast<size_t>(ScoreFileBytes));
  }
}

TEST_F(ScoreFile, ReadingAShortFileKeepsTheEntriesPastItsEnd) {
  for (int i = 0; i < ScoreCount; ++i) scoreTable[i] = Record("OLD", i, 1.0f);
  Bytes bytes = Encode(Table(TenMoneys));
  bytes.resize(3 * ScoreRecordBytes + 5);
  WriteFileBytes(AssetFile::Scores, bytes);
  ReadScores();
  EXPECT_EQ(Names(scoreTable), "R0 R1 R2 OLD OLD OLD OLD OLD OLD OLD ");
  EXPECT_EQ(scoreTable[2].money, 80.0f);
  EXPECT_EQ(scoreTable[3].level, 3);
}

TEST_F(ScoreFile, MissingFileKeepsTheTableInMemory) {
  scoreTable[0] = Record("MEM", 4, 7.0f);
  ReadScores();
  EXPECT_STREQ(scoreTable[0].name, "MEM");
}

TEST_F(ScoreFile, DamagedRecordsAreReadWithinTheirBytes) {
  std::vector<ScoreRecord> table = Table(TenMoneys);
  table[1] = Record("NAN", 1, NAN);
  Bytes bytes = Encode(table);
  memcpy(bytes.data(), "ABCD", 4);                       // no zero byte in the name
  bytes.insert(bytes.end(), {'E', 'X', 'T', 'R', 'A'});  // past the tenth record
  WriteFileBytes(AssetFile::Scores, bytes);
  ReadScores();
  EXPECT_STREQ(scoreTable[0].name, "ABC");
  EXPECT_TRUE(std::isnan(scoreTable[1].money));
  EXPECT_STREQ(scoreTable[9].name, "R9");
  // A record whose money is not a number is never beaten: the result goes after it.
  AddScoreOutput("NEW", 1, 85.0f);
  EXPECT_EQ(NamesInFile(), "ABC NAN NEW R2 R3 R4 R5 R6 R7 R8 ");
}

TEST_F(ScoreFile, UnreadableFileIsLeftAsItIs) {
  // A folder in the file's place opens but cannot be read.
  std::filesystem::create_directory(AssetFile::Scores);
  for (int i = 0; i < ScoreCount; ++i) scoreTable[i] = Record("OLD", i, 1.0f);
  ReadScores();
  EXPECT_EQ(Names(scoreTable), "OLD OLD OLD OLD OLD OLD OLD OLD OLD OLD ");
  EXPECT_EQ(AddScoreOutput("BAA", 2, 50.0f), "File not openBAA added\n");
  EXPECT_EQ(Names(scoreTable), "OLD OLD OLD OLD OLD OLD OLD OLD OLD OLD ");
  EXPECT_TRUE(std::filesystem::is_directory(AssetFile::Scores));
  EXPECT_FALSE(std::filesystem::exists(AssetFile::ScoresNew));
}

TEST_F(ScoreFile, FailedWriteKeepsTheOldTable) {
  const Bytes old = Encode(Table(TenMoneys));
  // The new file cannot be made: a folder stands in its place.
  WriteFileBytes(AssetFile::Scores, old);
  std::filesystem::create_directory(AssetFile::ScoresNew);
  EXPECT_EQ(AddScoreOutput("BAA", 2, 95.0f), "File not openBAA added\n");
  EXPECT_EQ(ReadFileBytes(AssetFile::Scores), old);
  EXPECT_EQ(Names(scoreTable), "R0 BAA R1 R2 R3 R4 R5 R6 R7 R8 ");  // in memory only
  std::filesystem::remove(AssetFile::ScoresNew);

  // The new file is made but cannot be written whole (a file size limit of 100 bytes).
  const ChildResult child = RunInChild([] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit = {100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    AddScore("BAA", 2, 95.0f);
    return 0;
  });
  EXPECT_EQ(child.output, "File not openBAA added\n");
  EXPECT_EQ(ReadFileBytes(AssetFile::Scores), old);
  EXPECT_FALSE(std::filesystem::exists(AssetFile::ScoresNew));
}

TEST_F(ScoreFile, NoDataFolderMeansNoFile) {
  std::filesystem::remove("data");
  EXPECT_EQ(AddScoreOutput("BAA", 2, 95.0f), "File not openBAA added\n");
  EXPECT_EQ(Names(scoreTable), "BAA AAA AAA AAA AAA AAA AAA AAA AAA AAA ");
}

}  // namespace
