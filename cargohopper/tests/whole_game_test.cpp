// One whole game by script through four tiny levels: a delivery in the first, the stargate
// at once in the others, the winner picture and the name entry. The standard output is
// compared as text and the score file byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets.h"
#include "data_files.h"
#include "end_screens.h"
#include "flight.h"
#include "frame_screens.h"
#include "game_fixture.h"
#include "game_state.h"
#include "image_files.h"
#include "level.h"
#include "scores.h"

namespace {

// Level 1: the truck starts over platform 1 (the pick-up) and under the band of platform 2
// (the drop, too narrow for a tile), both under the stargate's window; levels 2 to 4 start
// inside the window with nothing to deliver.
const char* const LevelOneData =
    "26\n36\n"       // start, screen
    "2\n"            // platforms
    "30\n115\n72\n"  // 1: three tiles, the truck's foot line lands on it at y 46
    "30\n75\n23\n"   // 2: no tile; the foot line reaches its band at y 26
    "1\n1\n2\n";     // one delivery, from 1 to 2, then the stargate
const char* const StargateOnlyData = "26\n26\n0\n0\n";

void WriteText(const std::string& path, const char* text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::vector<unsigned char> ReadBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>());
}

// Free space everywhere: the only solid pixels are the platforms LoadLevel draws.
void WriteTinyLevel(int level, const char* data) {
  const std::string folder = AssetFile::LevelFolder(level);
  std::string error;
  const RgbImage terrain(640, 480, Rgb{KeyRed, KeyGreen, KeyBlue});
  const RgbImage background(480, 360, Rgb{10, 10, 40});
  RgbImage map(32, 24, Rgb{KeyRed, KeyGreen, KeyBlue});
  map.fillRect(0, 12, 32, 12, Rgb{90, 60, 40});
  ASSERT_TRUE(WriteRgbPng(terrain, folder + AssetFile::LevelTerrain, &error)) << error;
  ASSERT_TRUE(WriteRgbPng(background, folder + AssetFile::LevelBackground, &error)) << error;
  ASSERT_TRUE(WriteRgbPng(map, folder + AssetFile::LevelMap, &error)) << error;
  WriteText(folder + AssetFile::LevelData, data);
}

class WholeGame : public CargohopperGameInDataCopy {
 protected:
  void SetUp() override {
    dataCopy = std::make_unique<TempFolder>(TempFolderUse::CopiedData);
    std::remove(AssetFile::Scores);
    WriteTinyLevel(1, LevelOneData);
    for (int level = 2; level <= LastLevel; ++level) WriteTinyLevel(level, StargateOnlyData);
    memcpy(savedTable_, scoreTable, sizeof scoreTable);
    CargohopperGame::SetUp();
  }
  void TearDown() override {
    CargohopperGameInDataCopy::TearDown();
    memcpy(scoreTable, savedTable_, sizeof scoreTable);
  }
  // Holds the buttons for `frames` frames, then releases them.
  void Hold(std::vector<int> buttons, int frames) {
    for (int b : buttons) PressPad(b);
    Frames(frames);
    for (int b : buttons) ReleasePad(b);
  }

 private:
  ScoreRecord savedTable_[ScoreCount];
};

// Every line the game prints from "Start Game" to the name entry's end, in order.
const char* const ExpectedOutput =
    "data/level001/background.png\n"
    "data/level001/terrain.png\n"
    "data/level001/data.txt\n"
    "TX:26 TY: 36 PC:2\n"
    "Platform read\n"
    "Platform read\n"
    "CC:1\n"
    "Path read\n"
    "Landed:1 Target:1\n"
    "landed right!\n"
    "Loaded Cargo\n"
    "Thrust\n"
    "Thrust End\n"
    "Landed:2 Target:2\n"
    "landed right!\n"
    "Cleared Cargo\n"
    "data/level002/background.png\n"
    "data/level002/terrain.png\n"
    "data/level002/data.txt\n"
    "TX:26 TY: 26 PC:0\n"
    "CC:0\n"
    "data/level003/background.png\n"
    "data/level003/terrain.png\n"
    "data/level003/data.txt\n"
    "TX:26 TY: 26 PC:0\n"
    "CC:0\n"
    "data/level004/background.png\n"
    "data/level004/terrain.png\n"
    "data/level004/data.txt\n"
    "TX:26 TY: 26 PC:0\n"
    "CC:0\n"
    "BAA added\n";

TEST_F(WholeGame, FourLevelsToTheWinnerPictureAndTheNameEntry) {
  SkipSplashes();
  testing::internal::CaptureStdout();
  PressPad(A);  // "Start Game"; held through the countdown, it lowers the gear at once
  Frames(82);   // menu, countdown, level start and the first flight frame
  ReleasePad(A);
  ASSERT_TRUE(OnTop(FlightScreen));
  EXPECT_EQ(gearDown, 1);

  Frames(71);  // falls onto platform 1 and takes the cargo
  EXPECT_EQ(landedOn, 1);
  EXPECT_EQ(target, 2);
  Hold({UP}, 27);       // takes off (gear in) and climbs past platform 2's band
  PressForOneFrame(A);  // gear out for the way down
  Frames(73);           // sinks onto platform 2 and delivers
  EXPECT_EQ(landedOn, 2);
  EXPECT_EQ(target, 0);
  EXPECT_GT(money, 9.0f);

  Frames(244);  // the stargate at once in levels 1 to 4, with three countdowns between
  ASSERT_TRUE(OnTop(WinnerScreen));
  EXPECT_EQ(currentLevel, LastLevel);
  EXPECT_EQ(lives, 4);
  Frame();
  SaveScreenshot(gameScreen, "cargohopper_whole_game_winner.png");
  PressForOneFrame(B);
  Frames(2);  // the name entry's set-up, then its first frame
  ASSERT_TRUE(OnTop(NameEntryScreen));
  SaveScreenshot(gameScreen, "cargohopper_whole_game_name_entry.png");
  PressForOneFrame(UP);
  PressForOneFrame(START);
  Frame();
  EXPECT_TRUE(OnTop(MenuScreen));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), ExpectedOutput);

  // 10.0 less 0.0035 a frame for the 173 flight frames up to the delivery, in float steps.
  std::vector<unsigned char> expected = {'B', 'A', 'A', 0, 4, 0, 0, 0, 0xe2, 0x4f, 0x16, 0x41};
  for (int i = 1; i < ScoreCount; ++i) {
    expected.insert(expected.end(), {'A', 'A', 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0});
  }
  EXPECT_EQ(ReadBytes(AssetFile::Scores), expected);

  // "Scores" shows the table read back from the file; leaving it frees its picture.
  PressForOneFrame(DOWN);
  PressForOneFrame(A);
  Frames(2);
  ASSERT_TRUE(OnTop(ScoresScreen));
  EXPECT_STREQ(scoreTable[0].name, "BAA");
  EXPECT_STREQ(scoreTable[1].name, "AAA");
  SaveScreenshot(gameScreen, "cargohopper_whole_game_scores.png");
  PressForOneFrame(X);
  EXPECT_TRUE(OnTop(MenuScreen));
  EXPECT_EQ(scoresBackground, nullptr);
}

}  // namespace
