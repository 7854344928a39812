// The score file: its bytes, the merge of a new result, short, damaged, hostile, special and
// read-only files, writes that fail, and games that share the file.
#include "scores.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "asset_files.h"
#include "handheld.h"
#include "harness.h"
#include "seams.h"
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

// Records named RAX, RBX, ... with the given money, at levels 0 to LastLevel in turn.
std::vector<ScoreRecord> Table(const std::vector<float>& moneys) {
  std::vector<ScoreRecord> table;
  for (size_t i = 0; i < moneys.size(); ++i) {
    const char name[4] = {'R', static_cast<char>('A' + i), 'X', 0};
    table.push_back(Record(name, static_cast<int>(i) % (LastLevel + 1), moneys[i]));
  }
  return table;
}

Bytes Encode(std::vector<ScoreRecord> table) {
  table.resize(ScoreCount, Record("", 0, 0.0f));
  Bytes bytes(ScoreFileBytes);
  EncodeScoreFile(table.data(), bytes.data());
  return bytes;
}

// A name as the table shows it: up to its zero byte, at most its four bytes.
std::string NameOf(const ScoreRecord& record) {
  return std::string(record.name, strnlen(record.name, sizeof record.name));
}

std::string Names(const ScoreRecord* table, int count = ScoreCount) {
  std::string names;
  for (int i = 0; i < count; ++i) names += NameOf(table[i]) + " ";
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

// What `run` printed on standard error.
std::string StderrOf(const std::function<void()>& run) {
  testing::internal::CaptureStderr();
  run();
  return testing::internal::GetCapturedStderr();
}

int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

bool Mentions(const std::string& text, const char* path) {
  return text.find(path) != std::string::npos;
}

// The files in data/ besides the table and its lock: half-written tables left behind.
std::vector<std::string> LeftBeside() {
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator("data")) {
    const std::string path = "data/" + entry.path().filename().string();
    if (path != AssetFile::Scores && path != AssetFile::ScoresLock) left.push_back(path);
  }
  return left;
}

mode_t ModeOf(const char* path) {
  struct stat info = {};
  stat(path, &info);
  return info.st_mode & 0777;
}

class ScoreFile : public testing::Test {
 protected:
  void SetUp() override {
    memcpy(savedTable_, scoreTable, sizeof scoreTable);
    savedSyncAll_ = SyncAll;
  }
  void TearDown() override {
    memcpy(scoreTable, savedTable_, sizeof scoreTable);
    SyncAll = savedSyncAll_;
  }
  TempFolder folder_{TempFolderUse::EmptyData};

 private:
  ScoreRecord savedTable_[ScoreCount];
  void (*savedSyncAll_)();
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
      {"as much as the fifth, more than the sixth", true, 60.0f,
       "RAX RBX RCX RDX REX NEW RFX RGX RHX RIX "},
      {"less than all ten", true, 5.0f, "RAX RBX RCX RDX REX RFX RGX RHX RIX RJX "},
      {"as much as the tenth", true, 10.0f, "RAX RBX RCX RDX REX RFX RGX RHX RIX RJX "},
      {"more than the tenth, less than the ninth", true, 15.0f,
       "RAX RBX RCX RDX REX RFX RGX RHX RIX NEW "},
      {"more than the tenth, as much as the ninth", true, 20.0f,
       "RAX RBX RCX RDX REX RFX RGX RHX RIX NEW "},
      {"more than all", true, 1000.0f, "NEW RAX RBX RCX RDX REX RFX RGX RHX RIX "},
      {"no file", false, 0.0f, "NEW AAA AAA AAA AAA AAA AAA AAA AAA AAA "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(AssetFile::Scores);
    if (c.fileExists) WriteFileBytes(AssetFile::Scores, Encode(Table(TenMoneys)));
    EXPECT_EQ(AddScoreOutput("NEW", 2, c.money), "NEW added\n");
    EXPECT_EQ(NamesInFile(), c.expectedNames);
    EXPECT_EQ(Names(scoreTable), c.expectedNames);
    EXPECT_EQ(LeftBeside(), std::vector<std::string>{});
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
      {"five records, result below all", 60, 1.0f, "RAX RBX RCX RDX REX NEW AAA AAA AAA AAA "},
      {"five records and a partial one", 67, 1.0f, "RAX RBX RCX RDX REX NEW AAA AAA AAA AAA "},
      {"five records, result second", 60, 95.0f, "RAX NEW RBX RCX RDX REX AAA AAA AAA AAA "},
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
  EXPECT_EQ(Names(scoreTable), "RAX RBX RCX OLD OLD OLD OLD OLD OLD OLD ");
  EXPECT_EQ(scoreTable[2].money, 80.0f);
  EXPECT_EQ(scoreTable[3].level, 3);
}

TEST_F(ScoreFile, MissingFileKeepsTheTableInMemory) {
  scoreTable[0] = Record("MEM", 4, 7.0f);
  ReadScores();
  EXPECT_STREQ(scoreTable[0].name, "MEM");
}

// Score files with one thing wrong, each made from a good table of ten records. A file with
// a record the game cannot sort or show is moved aside, named on standard error, and the game
// goes on as without a file.
struct FileFault {
  const char* what;
  std::function<void(Bytes&)> spoil;
};

void PutMoney(Bytes& bytes, int record, float money) {
  memcpy(&bytes[ScoreRecordBytes * record + 8], &money, sizeof money);  // little-endian here
}
void PutLevel(Bytes& bytes, int record, Sint32 level) {
  memcpy(&bytes[ScoreRecordBytes * record + 4], &level, sizeof level);
}

const FileFault NotATable[] = {
    {"money not a number", [](Bytes& b) { PutMoney(b, 1, NAN); }},
    {"money infinite", [](Bytes& b) { PutMoney(b, 0, INFINITY); }},
    {"money minus infinite", [](Bytes& b) { PutMoney(b, 9, -INFINITY); }},
    {"name with a byte above ASCII", [](Bytes& b) { b[ScoreRecordBytes * 2 + 1] = 0xC3; }},
    {"name with a control byte", [](Bytes& b) { b[ScoreRecordBytes * 5] = '\n'; }},
    {"name with DEL", [](Bytes& b) { b[ScoreRecordBytes * 7 + 2] = 0x7F; }},
    {"name without a zero byte, its fourth byte unprintable", [](Bytes& b) { b[3] = 0x1F; }},
    {"random bytes",
     [](Bytes& b) {
       unsigned state = 12345;
       for (unsigned char& byte : b)
         byte = static_cast<unsigned char>((state = state * 1103515245u + 12345u) >> 16);
     }},
    {"bad record in a short file",
     [](Bytes& b) {
       b.resize(3 * ScoreRecordBytes + 4);
       PutMoney(b, 2, NAN);
     }},
};

TEST_F(ScoreFile, FileTheGameCannotSortOrShowIsMovedAsideWhenShown) {
  for (const FileFault& c : NotATable) {
    SCOPED_TRACE(c.what);
    Bytes bad = Encode(Table(TenMoneys));
    c.spoil(bad);
    std::filesystem::remove(AssetFile::ScoresBad);
    WriteFileBytes(AssetFile::Scores, bad);
    for (int i = 0; i < ScoreCount; ++i) scoreTable[i] = Record("OLD", 1, 1.0f);
    const std::string errors = StderrOf(ReadScores);
    EXPECT_EQ(Lines(errors), 1) << errors;
    EXPECT_TRUE(Mentions(errors, AssetFile::Scores) && Mentions(errors, AssetFile::ScoresBad))
        << errors;
    EXPECT_EQ(Names(scoreTable), "OLD OLD OLD OLD OLD OLD OLD OLD OLD OLD ");  // as for no file
    EXPECT_FALSE(std::filesystem::exists(AssetFile::Scores));
    EXPECT_EQ(ReadFileBytes(AssetFile::ScoresBad), bad);
  }
}

TEST_F(ScoreFile, FileTheGameCannotSortOrShowIsMovedAsideAndANewTableBegun) {
  for (const FileFault& c : NotATable) {
    SCOPED_TRACE(c.what);
    Bytes bad = Encode(Table(TenMoneys));
    c.spoil(bad);
    std::filesystem::remove(AssetFile::ScoresBad);
    WriteFileBytes(AssetFile::Scores, bad);
    std::string printed;
    const std::string errors = StderrOf([&] { printed = AddScoreOutput("NEW", 2, 5.0f); });
    EXPECT_EQ(printed, "NEW added\n");
    EXPECT_EQ(Lines(errors), 1) << errors;
    EXPECT_TRUE(Mentions(errors, AssetFile::ScoresBad)) << errors;
    EXPECT_EQ(NamesInFile(), "NEW AAA AAA AAA AAA AAA AAA AAA AAA AAA ");
    EXPECT_EQ(Names(scoreTable), "NEW AAA AAA AAA AAA AAA AAA AAA AAA AAA ");
    EXPECT_EQ(ReadFileBytes(AssetFile::ScoresBad), bad);
    // The new table is one the game accepts: the next result merges into it.
    EXPECT_EQ(AddScoreOutput("TWO", 1, 9.0f), "TWO added\n");
    EXPECT_EQ(NamesInFile(), "TWO NEW AAA AAA AAA AAA AAA AAA AAA AAA ");
  }
}

// A table set aside never replaces one set aside before: it takes the first free name.
TEST_F(ScoreFile, NoTableSetAsideIsReplacedByTheNext) {
  const std::string bad = AssetFile::ScoresBad;
  const std::vector<std::string> aside = {bad, bad + ".1", bad + ".2", bad};
  std::vector<Bytes> contents;
  for (size_t k = 0; k < aside.size(); ++k) {
    SCOPED_TRACE(aside[k]);
    if (k == 3) std::filesystem::remove(bad);  // a name freed is taken again
    Bytes bytes = Encode(Table(TenMoneys));
    PutMoney(bytes, static_cast<int>(k), NAN);
    contents.push_back(bytes);
    WriteFileBytes(AssetFile::Scores, bytes);
    // Either way in: the table shown, or a game's result merged.
    const std::string errors =
        k % 2 ? StderrOf([] { AddScoreOutput("NEW", 1, 5.0f); }) : StderrOf(ReadScores);
    EXPECT_EQ(errors,
              std::string(AssetFile::Scores) + ": not a score table, moved to " + aside[k] + "\n");
  }
  for (size_t k = 1; k < aside.size(); ++k) {
    EXPECT_EQ(ReadFileBytes(aside[k].c_str()), contents[k]) << aside[k];
  }
}

// A table the game can sort and show stays, byte for byte, whatever wrote it: every level,
// money below zero (a delivery once paid a fraction of a cent below it), the largest amounts,
// short names, any printable characters, bytes after a name's zero byte or past the tenth
// record.
TEST_F(ScoreFile, EveryTableTheGameCanSortAndShowIsKept) {
  const FileFault good[] = {
      {"levels 0 and the last", [](Bytes& b) { PutLevel(b, 0, 0), PutLevel(b, 9, LastLevel); }},
      {"level below 0", [](Bytes& b) { PutLevel(b, 3, -1); }},
      {"level past the last", [](Bytes& b) { PutLevel(b, 3, LastLevel + 8); }},
      {"levels at the ends of the range",
       [](Bytes& b) { PutLevel(b, 8, -2147483647 - 1), PutLevel(b, 9, 2147483647); }},
      {"money just below zero", [](Bytes& b) { PutMoney(b, 9, -0.0025f); }},
      {"largest money", [](Bytes& b) { PutMoney(b, 0, FLT_MAX); }},
      {"names Z and A", [](Bytes& b) { memcpy(&b[0], "ZZA", 3); }},
      {"name of two letters", [](Bytes& b) { b[ScoreRecordBytes * 4 + 2] = 0; }},
      {"name empty", [](Bytes& b) { b[ScoreRecordBytes * 9] = 0; }},
      {"small letters, digits, blank and tilde",
       [](Bytes& b) { memcpy(&b[ScoreRecordBytes * 2], "r7 ", 3), b[ScoreRecordBytes * 3] = '~'; }},
      {"name of four characters, without a zero byte", [](Bytes& b) { b[3] = 'D'; }},
      {"bytes after a name's zero byte",
       [](Bytes& b) { b[ScoreRecordBytes * 6 + 1] = 0, b[ScoreRecordBytes * 6 + 2] = 0xFF; }},
      {"bytes past the tenth record",
       [](Bytes& b) {
         b.insert(b.end(), {0xFF, 'x', 0});
       }},
  };
  for (const FileFault& c : good) {
    SCOPED_TRACE(c.what);
    Bytes bytes = Encode(Table(TenMoneys));
    c.spoil(bytes);
    WriteFileBytes(AssetFile::Scores, bytes);
    EXPECT_EQ(StderrOf(ReadScores), "");
    EXPECT_EQ(ReadFileBytes(AssetFile::Scores), bytes);
    Bytes shown(ScoreFileBytes);
    EncodeScoreFile(scoreTable, shown.data());
    EXPECT_EQ(shown, Bytes(bytes.begin(), bytes.begin() + ScoreFileBytes));
    EXPECT_EQ(StderrOf([] { AddScoreOutput("NEW", 1, -FLT_MAX); }), "");
    EXPECT_EQ(ReadFileBytes(AssetFile::Scores),
              Bytes(bytes.begin(), bytes.begin() + ScoreFileBytes));
    EXPECT_FALSE(std::filesystem::exists(AssetFile::ScoresBad));
  }
}

// A FIFO, a device or a folder where the table should be: nothing blocks on it, nothing is
// read from it or written over it.
TEST_F(ScoreFile, SpecialFileInTheTablesPlaceIsLeftAlone) {
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a FIFO", [] { mkfifo(AssetFile::Scores, 0644); }},
      {"a link to an endless device", [] { symlink("/dev/zero", AssetFile::Scores); }},
      {"a folder", [] { std::filesystem::create_directory(AssetFile::Scores); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(AssetFile::Scores);
    c.make();
    const auto kind = std::filesystem::symlink_status(AssetFile::Scores).type();
    // In a child: a read that blocks ends there, by the alarm, instead of hanging the tests.
    const ChildResult child = RunInChild([] {
      alarm(5);
      for (int i = 0; i < ScoreCount; ++i) scoreTable[i] = Record("OLD", 1, 1.0f);
      ReadScores();
      AddScore("NEW", 1, 50.0f);
      printf("%s\n", Names(scoreTable).c_str());
      return 0;
    });
    EXPECT_EQ(child.exitStatus, 0);
    EXPECT_EQ(child.output, "File not openNEW added\nOLD OLD OLD OLD OLD OLD OLD OLD OLD OLD \n");
    EXPECT_EQ(std::filesystem::symlink_status(AssetFile::Scores).type(), kind);
    EXPECT_EQ(LeftBeside(), std::vector<std::string>{});
    std::filesystem::remove(AssetFile::Scores);
  }
}

// A table keeps its permissions; one the player made read-only is not written at all.
TEST_F(ScoreFile, ReadOnlyTableIsKeptAndOthersKeepTheirPermissions) {
  const struct {
    mode_t mode;
    bool written;
  } cases[] = {{0444, false}, {0400, false}, {0600, true}, {0640, true}, {0664, true}};
  const Bytes old = Encode(Table(TenMoneys));
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::oct << c.mode);
    WriteFileBytes(AssetFile::Scores, old);
    chmod(AssetFile::Scores, c.mode);
    EXPECT_EQ(AddScoreOutput("NEW", 2, 95.0f),
              c.written ? "NEW added\n" : "File not openNEW added\n");
    EXPECT_EQ(Names(scoreTable), "RAX NEW RBX RCX RDX REX RFX RGX RHX RIX ");  // in memory at least
    EXPECT_EQ(NamesInFile(), c.written ? "RAX NEW RBX RCX RDX REX RFX RGX RHX RIX "
                                       : "RAX RBX RCX RDX REX RFX RGX RHX RIX RJX ");
    EXPECT_EQ(ModeOf(AssetFile::Scores), c.mode);
    EXPECT_EQ(LeftBeside(), std::vector<std::string>{});
    // A read-only file that is no table stays too.
    if (!c.written) {
      Bytes bad = old;
      PutMoney(bad, 0, NAN);
      chmod(AssetFile::Scores, 0644);
      WriteFileBytes(AssetFile::Scores, bad);
      chmod(AssetFile::Scores, c.mode);
      EXPECT_EQ(AddScoreOutput("NEW", 2, 95.0f), "File not openNEW added\n");
      EXPECT_EQ(ReadFileBytes(AssetFile::Scores), bad);
      EXPECT_FALSE(std::filesystem::exists(AssetFile::ScoresBad));
    }
    chmod(AssetFile::Scores, 0644);
  }
  // A new file gets the permissions any new file gets here.
  std::filesystem::remove(AssetFile::Scores);
  const mode_t mask = umask(022);
  AddScoreOutput("NEW", 2, 95.0f);
  umask(mask);
  EXPECT_EQ(ModeOf(AssetFile::Scores), 0644u);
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
  EXPECT_EQ(LeftBeside(), std::vector<std::string>{});
}

// Marks a folder immutable, so that nothing, root included, can make a file in it. False
// where the file system does not allow it.
bool SetImmutable(const char* folder, bool on) {
  const int fd = open(folder, O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  close(fd);
  return done;
}

TEST_F(ScoreFile, FailedWriteKeepsTheOldTable) {
  const Bytes old = Encode(Table(TenMoneys));
  WriteFileBytes(AssetFile::Scores, old);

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
  EXPECT_EQ(LeftBeside(), std::vector<std::string>{});

  // The new file cannot be made: nothing can be made in the folder.
  if (!SetImmutable("data", true)) GTEST_SKIP() << "no immutable folders here";
  EXPECT_EQ(AddScoreOutput("BAA", 2, 95.0f), "File not openBAA added\n");
  SetImmutable("data", false);
  EXPECT_EQ(ReadFileBytes(AssetFile::Scores), old);
  EXPECT_EQ(Names(scoreTable), "RAX BAA RBX RCX RDX REX RFX RGX RHX RIX ");  // in memory only
  EXPECT_EQ(LeftBeside(), std::vector<std::string>{});
}

// The folder is flushed after each write; the whole system only in the handheld build, whose
// card can be pulled at any moment.
TEST_F(ScoreFile, WholeSystemIsSyncedOnlyInTheHandheldBuild) {
  EXPECT_EQ(SyncAll != nullptr, HandheldBuild);
  static std::vector<std::string> tableAtSync;
  tableAtSync.clear();
  SyncAll = [] { tableAtSync.push_back(NamesInFile()); };
  AddScoreOutput("ONE", 1, 5.0f);
  EXPECT_EQ(tableAtSync, std::vector<std::string>{"ONE AAA AAA AAA AAA AAA AAA AAA AAA AAA "});
  chmod(AssetFile::Scores, 0444);  // a write that does not happen syncs nothing
  AddScoreOutput("TWO", 1, 9.0f);
  EXPECT_EQ(tableAtSync.size(), 1u);
  chmod(AssetFile::Scores, 0644);
  SyncAll = nullptr;  // the desktop build
  EXPECT_EQ(AddScoreOutput("TWO", 1, 9.0f), "TWO added\n");
  EXPECT_EQ(NamesInFile(), "TWO ONE AAA AAA AAA AAA AAA AAA AAA AAA ");
}

// Games sharing one folder each add results at the same time: none is lost, because each
// holds the lock from reading the table to renaming the new one into place.
TEST_F(ScoreFile, GamesSharingTheFolderLoseNoResult) {
  constexpr int Games = 4, ResultsEach = 25;
  SyncAll = nullptr;
  std::vector<pid_t> games;
  for (int g = 0; g < Games; ++g) {
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      const int nowhere = open("/dev/null", O_WRONLY);
      dup2(nowhere, STDOUT_FILENO);
      dup2(nowhere, STDERR_FILENO);
      const char name[4] = {'G', static_cast<char>('A' + g), 'A', 0};
      // Money rises: each result beats the game's own earlier ones.
      for (int k = 0; k < ResultsEach; ++k)
        AddScore(name, 1, static_cast<float>(k * Games + g + 1));
      _exit(0);
    }
    games.push_back(pid);
  }
  for (pid_t pid : games) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const Bytes bytes = ReadFileBytes(AssetFile::Scores);
  ScoreRecord table[ScoreCount] = {};
  ASSERT_EQ(DecodeScoreFile(bytes.data(), bytes.size(), table), ScoreCount);
  for (int i = 0; i < ScoreCount; ++i) {
    EXPECT_EQ(table[i].money, static_cast<float>(Games * ResultsEach - i)) << "place " << i;
  }
  EXPECT_EQ(LeftBeside(), std::vector<std::string>{});
}

// Another game holding the lock is waited for, briefly; a lock held for longer costs this
// result its place in the file, never the file.
TEST_F(ScoreFile, LockHeldByAnotherGameIsWaitedForBriefly) {
  const Bytes old = Encode(Table(TenMoneys));
  WriteFileBytes(AssetFile::Scores, old);
  const struct {
    int heldMs;
    const char* printed;
  } cases[] = {{150, "NEW added\n"}, {3000, "File not openNEW added\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heldMs);
    WriteFileBytes(AssetFile::Scores, old);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    fflush(nullptr);
    const pid_t other = fork();
    if (other == 0) {
      const int fd = open(AssetFile::ScoresLock, O_RDONLY | O_CREAT, 0644);
      flock(fd, LOCK_EX);
      (void)!write(ready[1], "x", 1);
      usleep(c.heldMs * 1000);
      _exit(0);
    }
    char x;
    ASSERT_EQ(read(ready[0], &x, 1), 1);
    close(ready[0]);
    close(ready[1]);
    std::string printed;
    const std::string errors = StderrOf([&] { printed = AddScoreOutput("NEW", 2, 95.0f); });
    EXPECT_EQ(printed, c.printed);
    EXPECT_EQ(Names(scoreTable), "RAX NEW RBX RCX RDX REX RFX RGX RHX RIX ");
    const bool written = c.printed[0] == 'N';
    EXPECT_EQ(ReadFileBytes(AssetFile::Scores) == old, !written);
    EXPECT_EQ(Lines(errors), written ? 0 : 1) << errors;
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
  }
}

TEST_F(ScoreFile, NoDataFolderMeansNoFile) {
  std::filesystem::remove("data");
  EXPECT_EQ(AddScoreOutput("BAA", 2, 95.0f), "File not openBAA added\n");
  EXPECT_EQ(Names(scoreTable), "BAA AAA AAA AAA AAA AAA AAA AAA AAA AAA ");
}

}  // namespace
