// The level checker on small fixture levels: a sound one passes, and each fault is reported.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "asset_files.h"
#include "game_assets.h"
#include "image_files.h"
#include "level_audit.h"
#include "same_level_record.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Builds small levels on disk and tests what the level checker returns and prints for them. A
// FixtureLevel starts out sound and a test may spoil it; Check then writes it to a folder of its
// own, beside the shared tile and font, runs the checker and keeps the output in report until the
// next run. The expected status is 0 for a pass and 1 for a fault. The level globals are saved
// before each test and restored after it.
constexpr Rgb Key{KeyRed, KeyGreen, KeyBlue};
constexpr Rgb Rock{120, 100, 80};

// A level the checker passes: one room in a rock frame, its floor at row 400, platform 1 left
// and platform 2 right on the floor, the start above them, the stargate's corner open.
struct FixtureLevel {
  IndexedImage terrain{620, 460, 1};
  IndexedImage background{480, 360, 0};
  IndexedImage map{31, 23, 0};
  // Start x and y and the platform count, then x, y and width of each platform, then the route:
  // one entry, from platform 1 to 2. The start is in truck coordinates, half the terrain's: (150,
  // 100) is terrain pixel (300, 200), in the open room.
  std::string data =
      "150\n100\n2\n"
      "100\n400\n48\n"
      "400\n400\n48\n"
      "1\n1\n2\n";

  FixtureLevel() {
    terrain.palette = {Key, Rock};
    // Index 0 is free space. The loop opens columns 10 to 609 and rows 10 to 399, which leaves
    // walls 10 pixels thick and a floor from row 400 down, the row both platforms name as their
    // top.
    for (int y = 10; y < 400; ++y)
      for (int x = 10; x < 610; ++x) terrain.at(x, y) = 0;
    background.palette = {{20, 20, 60}};
    map.palette = {Key, Rock};
  }

  // The far edges are exclusive: (300, 10, 20, 390) fills columns 300 to 319 and rows 10 to 399,
  // just down to the floor. The rectangle must lie within the picture.
  void FillTerrain(int x, int y, int w, int h, uint8_t index) {
    for (int row = y; row < y + h; ++row)
      for (int col = x; col < x + w; ++col) terrain.at(col, row) = index;
  }
};

// Small stand-ins for the shared platform tile and font: a solid tile, and a font of
// four-pixel blocks for "!" to "9".
void WriteSharedFiles(const fs::path& dataDir) {
  std::string error;
  IndexedImage tile(24, 8, 1);
  tile.palette = {Key, {230, 200, 40}};
  ASSERT_TRUE(WritePalettePng(
      tile, (dataDir / fs::path(AssetFile::PlatformTile).filename()).string(), &error))
      << error;
  constexpr int Glyphs = '9' - '!' + 1;
  IndexedImage font(1 + Glyphs * 5, 8, 0);
  font.palette = {{0, 0, 0}, {255, 0, 255}, {255, 255, 255}};
  // One marker more than there are glyphs, since each glyph lies between two: 25 glyphs give
  // markers at 0, 5 and so on to 125, hence a picture 126 wide. The glyph "0" is number 15, in
  // columns 76 to 79.
  for (int g = 0; g <= Glyphs; ++g) font.at(5 * g, 0) = 1;
  for (int g = 0; g < Glyphs; ++g)
    for (int y = 2; y < 7; ++y)
      for (int x = 1; x < 5; ++x) font.at(5 * g + x, y) = 2;
  ASSERT_TRUE(
      WritePalettePng(font, (dataDir / fs::path(AssetFile::SmallFont).filename()).string(), &error))
      << error;
}

class LevelCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = SaveLevelRecord();
    WriteSharedFiles(dataDir);
  }
  void TearDown() override { RestoreLevelRecord(saved); }

  // Writes the level into a folder of its own and runs the checker on it.
  int Check(const FixtureLevel& level, const std::string& name) {
    const fs::path folder = dataDir / name;
    fs::create_directories(folder);
    std::string error;
    // EXPECT is used here because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(
        WritePalettePng(level.terrain, (folder / AssetFile::LevelTerrain).string(), &error));
    EXPECT_TRUE(
        WritePalettePng(level.background, (folder / AssetFile::LevelBackground).string(), &error));
    EXPECT_TRUE(WritePalettePng(level.map, (folder / AssetFile::LevelMap).string(), &error));
    EXPECT_TRUE(WriteBytes((folder / AssetFile::LevelData).string(),
                           std::vector<uint8_t>(level.data.begin(), level.data.end()), &error));
    testing::internal::CaptureStdout();
    const int status = CheckLevelFolder(folder.string(), "");
    report = testing::internal::GetCapturedStdout();
    return status;
  }

  LevelRecord saved;
  TempFolder folder{TempFolderUse::Apart};
  const fs::path dataDir = folder.path();
  std::string report;
};

TEST_F(LevelCheck, ASoundLevelPasses) {
  EXPECT_EQ(Check(FixtureLevel(), "sound"), 0) << report;
  EXPECT_NE(report.find("platform 1: (100, 400) width 48: 23 landing places, 23 reachable"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("route: 1->2 then the stargate"), std::string::npos) << report;
  EXPECT_NE(report.find("\nPASS\n"), std::string::npos) << report;
}

TEST_F(LevelCheck, ReportsEachFault) {
  // The edits count on the exact text of the default data: 80 spaces after "150" make a line of 83
  // characters, and the search for 400, 400, 48 skips platform 1, whose x is 100. A start y of 200
  // is terrain row 400, the floor.
  struct Case {
    const char* name;
    std::function<void(FixtureLevel&)> spoil;
    const char* report;
  } cases[] = {
      {"platform count", [](FixtureLevel& l) { l.data = "150\n100\n51\n"; },
       "data.txt: platform count 51 is outside 0..50"},
      {"route number", [](FixtureLevel& l) { l.data.replace(l.data.size() - 2, 1, "3"); },
       "data.txt: route entry 1 delivers to platform 3, outside 1..2"},
      {"leading zero", [](FixtureLevel& l) { l.data.insert(0, "0"); },
       "data.txt line 1: \"0150\" has a leading zero and reads as octal"},
      {"long line", [](FixtureLevel& l) { l.data.insert(3, std::string(80, ' ')); },
       "data.txt line 1 is 83 characters long: it is read as two lines"},
      {"terrain size",
       [](FixtureLevel& l) {
         // One pixel short of the least width while the height is enough, so only the width is at
         // fault. The assignment replaces the palette along with the pixels, so it is set again.
         l.terrain = IndexedImage(616, 460, 1), l.terrain.palette = {Key, Rock};
       },
       "terrain is 616 x 460, smaller than 617 x 456"},
      {"background size",
       [](FixtureLevel& l) {
         l.background = IndexedImage(480, 347, 0), l.background.palette = {Rock};
       },
       "background is 480 x 347, smaller than 468 x 348"},
      {"map size", [](FixtureLevel& l) { l.map = IndexedImage(37, 23, 0), l.map.palette = {Key}; },
       "map is 37 x 23, larger than 36 x 30"},
      {"rock in the key's colour",
       [](FixtureLevel& l) {
         // 101 >> 3 is 12, 201 >> 2 is 50 and 202 >> 3 is 25, which pack to 0x6659.
         l.terrain.palette.push_back({101, 201, 202});  // 0x6659 in 5-6-5 bits
         // Three by two gives the six pixels of the message; they lie inside the floor, so the
         // room keeps its shape.
         l.FillTerrain(300, 420, 3, 2, 2);
       },
       "terrain: 6 rock pixels show as free space on the screen (the first at 300, 420)"},
      {"narrow platform",
       [](FixtureLevel& l) { l.data.replace(l.data.find("400\n400\n48"), 10, "400\n400\n20"); },
       "platform 2 is 20 pixels wide, narrower than one 24-pixel tile"},
      {"start in rock", [](FixtureLevel& l) { l.data.replace(0, 7, "150\n200"); },
       "the truck crashes at once at its start (150, 200)"},
      {"start outside", [](FixtureLevel& l) { l.data.replace(0, 3, "297"); },
       "data.txt: the start (297, 100) lies outside the truck's area 0..296 x 0..216"},
      // A ledge 10 pixels over platform 2: the truck's foot cannot reach the band under it.
      {"covered platform", [](FixtureLevel& l) { l.FillTerrain(380, 380, 100, 10, 1); },
       "platform 2: its landing band is covered: no truck can stand on it"},
      // A wall from the ceiling to the floor between the two platforms.
      {"walled-off platform", [](FixtureLevel& l) { l.FillTerrain(300, 10, 20, 390, 1); },
       "platform 2 of the route cannot be reached from the start"},
      // Rock round the stargate's corner.
      {"closed stargate", [](FixtureLevel& l) { l.FillTerrain(10, 10, 110, 110, 1); },
       "the stargate's window cannot be reached from the start"},
  };
  for (const Case& c : cases) {
    FixtureLevel level;
    c.spoil(level);
    EXPECT_EQ(Check(level, c.name), 1) << c.name << "\n" << report;
    // The prefix and the closing newline pin the message down to its end; other problems may be
    // reported beside it.
    EXPECT_NE(report.find(std::string("PROBLEM: ") + c.report + "\n"), std::string::npos)
        << c.name << "\n"
        << report;
    EXPECT_NE(report.find("\nFAIL: "), std::string::npos) << c.name;
  }
}

TEST_F(LevelCheck, NamesAMissingPicture) {
  FixtureLevel level;
  // Run only for the files it writes; its status does not matter here.
  Check(level, "missing");
  fs::remove(dataDir / "missing" / AssetFile::LevelMap);
  testing::internal::CaptureStdout();
  EXPECT_EQ(CheckLevelFolder((dataDir / "missing").string(), ""), 1);
  report = testing::internal::GetCapturedStdout();
  EXPECT_NE(report.find("missing/map.png: cannot be loaded"), std::string::npos) << report;
}

// A FIFO in a picture's place is refused at once, never waited on; an alarm ends the test
// program should the checker hang.
TEST_F(LevelCheck, AFifoPictureIsRefusedAtOnce) {
  for (const char* picture :
       {AssetFile::LevelTerrain, AssetFile::LevelBackground, AssetFile::LevelMap}) {
    SCOPED_TRACE(picture);
    const std::string name = std::string("fifo-") + picture;
    Check(FixtureLevel(), name);
    const fs::path file = dataDir / name / picture;
    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    alarm(10);
    testing::internal::CaptureStdout();
    // A failure here must not leave the test early, or the pending alarm could end the program
    // during a later one.
    EXPECT_EQ(CheckLevelFolder((dataDir / name).string(), ""), 1);
    report = testing::internal::GetCapturedStdout();
    alarm(0);
    EXPECT_NE(report.find(file.string() + ": cannot be loaded: not a regular file\n"),
              std::string::npos)
        << report;
  }
}

}  // namespace
