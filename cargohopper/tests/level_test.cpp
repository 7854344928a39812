// Level files: reading data.txt from small fixtures, and loading the shipped levels.
#include "level.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "same_level_record.h"

namespace {

class LevelData : public ::testing::Test {
 protected:
  void SetUp() override { saved = SaveLevelRecord(); }
  void TearDown() override { RestoreLevelRecord(saved); }

  // Reads `text`, keeping what it prints and the problem it reports.
  bool Read(const std::string& text) {
    problem[0] = '\0';
    testing::internal::CaptureStdout();
    const bool accepted = ReadLevelData(text.data(), text.size(), problem, sizeof problem);
    printed = testing::internal::GetCapturedStdout();
    return accepted;
  }

  LevelRecord saved;
  char problem[128];
  std::string printed;
};

// A level with three platforms and the given route lines.
std::string ThreePlatforms(const std::string& route) {
  return "10\n20\n3\n100\n200\n48\n300\n400\n72\n500\n100\n24\n" + route;
}

TEST_F(LevelData, ReadsEachLineAsStrtolInBaseZero) {
  struct Case {
    const char* line;
    int value;
  } cases[] = {
      {"150", 150},
      {"010", 8},
      {"0x20", 32},
      {"0X1f", 31},
      {"08", 0},
      {"  -7 apples", -7},
      {"+12", 12},
      {"", 0},
      {"abc", 0},
      {"42 start x", 42},
      {"\t 9", 9},
      {"0", 0},
      {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
  };
  for (const Case& c : cases) {
    // The line is platform 1's x: the start's lines must hold numbers in range.
    ASSERT_TRUE(Read("10\n5\n1\n" + std::string(c.line) + "\n7\n24\n0\n")) << c.line << problem;
    EXPECT_EQ(platformX[0], c.value) << "line \"" << c.line << "\"";
    EXPECT_EQ(platformY[0], 7) << c.line;
  }
}

TEST_F(LevelData, LinesOf78CharactersOrMoreAreReadInPieces) {
  struct Case {
    std::string text;
    int startX, startY, platformCount, routeCount;
  } cases[] = {
      // 77 characters and the newline fill the buffer's 78: still one line.
      {"5" + std::string(76, ' ') + "\n9\n0\n4\n", 5, 9, 0, 4},
      // 78 characters: the bare newline is the next line, and reads as 0 (the 4 is not read).
      {"5\n9\n0" + std::string(77, ' ') + "\n4\n", 5, 9, 0, 0},
      // The remainder of a long line is the next line, number and all.
      {"5" + std::string(77, ' ') + "7\n9\n0\n", 5, 7, 9, 0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Read(c.text + "0\n")) << problem;
    EXPECT_EQ(startX, c.startX);
    EXPECT_EQ(startY, c.startY);
    EXPECT_EQ(platformCount, c.platformCount);
    EXPECT_EQ(routeCount, c.routeCount);
  }
}

// Files that hold a number somewhere are levels: a line without one reads as 0, and a line
// past the end keeps the previous level's value.
TEST_F(LevelData, MissingNumbersReadAsZeroAndMissingLinesKeepThePreviousLevel) {
  const std::string previous = ThreePlatforms("2\n1\n2\n3\n1\n");  // (10, 20), route of 2
  struct Case {
    const char* what;
    std::string text;
    int startX, startY, platformCount, routeCount;
    const char* printed;
  } cases[] = {
      {"only the start's x", "12\n", 12, 20, 0, 2,
       "TX:12 TY: 20 PC:0\nCC:2\nPath read\nPath read\n"},
      {"an empty first line", "\n7\n0\n0\n", 0, 7, 0, 0, "TX:0 TY: 7 PC:0\nCC:0\n"},
      {"no number on the first line", "abc\n5\n0\n0\n", 0, 5, 0, 0, "TX:0 TY: 5 PC:0\nCC:0\n"},
      {"an empty last line", "12\n\n", 12, 0, 0, 2,
       "TX:12 TY: 0 PC:0\nCC:2\nPath read\nPath read\n"},
      // The bare newline of a 78-character line is the next line: the start's y.
      {"a 78-character first line", "5" + std::string(77, ' ') + "\n0\n0\n", 5, 0, 0, 0,
       "TX:5 TY: 0 PC:0\nCC:0\n"},
      // The number is in the second piece of a long first line: it is the start's y.
      {"a number after 78 blanks", std::string(78, ' ') + "7\n", 0, 7, 0, 2,
       "TX:0 TY: 7 PC:0\nCC:2\nPath read\nPath read\n"},
      {"octal and hexadecimal", "010\n0x20\n0\n0\n", 8, 32, 0, 0, "TX:8 TY: 32 PC:0\nCC:0\n"},
      {"08 and 0X1f, then the end", "08\n0X1f\n", 0, 31, 0, 2,
       "TX:0 TY: 31 PC:0\nCC:2\nPath read\nPath read\n"},
      {"a number only past the route", "\n\n\n\n42\n", 0, 0, 0, 0, "TX:0 TY: 0 PC:0\nCC:0\n"},
      {"binary with one number", std::string("\x89PNG\r\n\x1a\n7\n", 9), 0, 0, 7, 2,
       "TX:0 TY: 0 PC:7\nPlatform read\nPlatform read\nPlatform read\nPlatform read\n"
       "Platform read\nPlatform read\nPlatform read\nCC:2\nPath read\nPath read\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Read(previous)) << problem;
    ASSERT_TRUE(Read(c.text)) << problem;
    EXPECT_EQ(startX, c.startX);
    EXPECT_EQ(startY, c.startY);
    EXPECT_EQ(platformCount, c.platformCount);
    EXPECT_EQ(routeCount, c.routeCount);
    EXPECT_EQ(printed, c.printed);
  }
}

TEST_F(LevelData, PrintsTheProgressLines) {
  ASSERT_TRUE(Read(ThreePlatforms("2\n1\n2\n3\n1\n")));
  EXPECT_EQ(printed,
            "TX:10 TY: 20 PC:3\nPlatform read\nPlatform read\nPlatform read\nCC:2\n"
            "Path read\nPath read\n");
  EXPECT_EQ(platformX[1], 300);
  EXPECT_EQ(platformY[1], 400);
  EXPECT_EQ(platformWidth[1], 72);
  EXPECT_EQ(routeFrom[1], 3);
  EXPECT_EQ(routeTo[1], 1);
}

TEST_F(LevelData, AShortFileKeepsThePreviousValuesButThePlatformCount) {
  ASSERT_TRUE(Read(ThreePlatforms("2\n1\n2\n3\n1\n")));
  // Ends after the first platform's x: everything after keeps the last level's values.
  ASSERT_TRUE(Read("11\n21\n2\n111\n"));
  EXPECT_EQ(printed,
            "TX:11 TY: 21 PC:2\nPlatform read\nPlatform read\nCC:2\nPath read\n"
            "Path read\n");
  EXPECT_EQ(platformX[0], 111);
  EXPECT_EQ(platformY[0], 200);
  EXPECT_EQ(platformWidth[0], 48);
  EXPECT_EQ(platformX[1], 300);
  EXPECT_EQ(routeCount, 2);
  // The route is cleared before its entries are read, so the unread ones stay 0.
  EXPECT_EQ(routeFrom[0], 0);
  EXPECT_EQ(routeTo[1], 0);

  // Ends after the start: the platform count alone becomes 0.
  ASSERT_TRUE(Read("12\n34\n"));
  EXPECT_EQ(startX, 12);
  EXPECT_EQ(startY, 34);
  EXPECT_EQ(platformCount, 0);
  EXPECT_EQ(printed, "TX:12 TY: 34 PC:0\nCC:2\nPath read\nPath read\n");
}

TEST_F(LevelData, TheRouteIsClearedAfterItsLastEntry) {
  ASSERT_TRUE(Read(ThreePlatforms("4\n1\n2\n2\n3\n3\n1\n1\n3\n")));
  ASSERT_TRUE(Read(ThreePlatforms("1\n2\n1\n")));
  EXPECT_EQ(routeCount, 1);
  EXPECT_EQ(routeFrom[0], 2);
  EXPECT_EQ(routeTo[0], 1);
  for (int k = 1; k < MaxPlatforms; ++k) {
    EXPECT_EQ(routeFrom[k], 0) << k;
    EXPECT_EQ(routeTo[k], 0) << k;
  }
}

TEST_F(LevelData, StargateEntriesAndTheLimitsAreAccepted) {
  // The start may lie anywhere in the truck's area, edges included.
  for (const char* start : {"0\n0\n", "296\n216\n", "0x128\n0330\n"})
    EXPECT_TRUE(Read(std::string(start) + "0\n0\n")) << start << problem;

  const char* routes[] = {
      "0\n",              // no deliveries: straight to the stargate
      "2\n1\n2\n0\n0\n",  // "0 0" as the last entry
      "2\n0\n9\n1\n2\n",  // a pick-up of 0 ends the route, whatever its drop says
      "1\n3\n1\nrest is not read\n",
  };
  for (const char* route : routes) EXPECT_TRUE(Read(ThreePlatforms(route))) << route << problem;

  std::string fifty = "1\n1\n50\n";
  for (int k = 0; k < MaxPlatforms; ++k) fifty += "10\n10\n24\n";
  fifty += "49\n";
  for (int k = 0; k < MaxRouteCount; ++k) fifty += k % 2 ? "50\n1\n" : "1\n50\n";
  ASSERT_TRUE(Read(fifty)) << problem;
  EXPECT_EQ(platformCount, 50);
  EXPECT_EQ(routeCount, 49);
  EXPECT_EQ(routeFrom[49], 0);  // the slot after the last entry stays cleared
}

TEST_F(LevelData, RejectsWhatCouldNeverBePlayedAndKeepsThePreviousLevel) {
  ASSERT_TRUE(Read(ThreePlatforms("1\n1\n2\n")));
  const LevelRecord before = SaveLevelRecord();
  struct Case {
    std::string text;
    const char* problem;
  } cases[] = {
      {"1\n1\n51\n", "platform count 51 is outside 0..50"},
      {"1\n1\n-1\n", "platform count -1 is outside 0..50"},
      // Would wrap to 1 if cut to int; saturates instead.
      {"1\n1\n4294967297\n", "platform count 2147483647 is outside 0..50"},
      {ThreePlatforms("50\n"), "route count 50 is outside 0..49"},
      {ThreePlatforms("-1\n"), "route count -1 is outside 0..49"},
      {ThreePlatforms("2\n1\n2\n4\n1\n"), "route entry 2 picks up at platform 4, outside 1..3"},
      {ThreePlatforms("1\n-2\n1\n"), "route entry 1 picks up at platform -2, outside 1..3"},
      {ThreePlatforms("1\n1\n0\n"), "route entry 1 delivers to platform 0, outside 1..3"},
      {ThreePlatforms("1\n1\n4\n"), "route entry 1 delivers to platform 4, outside 1..3"},
      {ThreePlatforms("1\n2\n2\n"), "route entry 1 delivers to platform 2, where it picks up"},
      // A short file's missing drop is 0 after the clearing.
      {ThreePlatforms("1\n2\n"), "route entry 1 delivers to platform 0, outside 1..3"},
      // No number anywhere: no level at all.
      {"", "no line holds a number"},
      {"   ", "no line holds a number"},
      {" \n\t\n  \n\n", "no line holds a number"},
      {"-\n+\nx1\n", "no line holds a number"},
      {std::string("\x89\x01\xff\n\x00\x7f\n\n\x80", 10), "no line holds a number"},
      {std::string(78, ' ') + "\n", "no line holds a number"},
      // A start the truck could never be at.
      {"297\n100\n0\n0\n", "the start (297, 100) lies outside the truck's area 0..296 x 0..216"},
      {"10\n217\n0\n0\n", "the start (10, 217) lies outside the truck's area 0..296 x 0..216"},
      {"-1\n10\n0\n0\n", "the start (-1, 10) lies outside the truck's area 0..296 x 0..216"},
      {"10\n-99999999999\n0\n0\n",
       "the start (10, -2147483648) lies outside the truck's area 0..296 x 0..216"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Read(c.text)) << c.problem;
    EXPECT_STREQ(problem, c.problem);
    EXPECT_TRUE(SameLevelRecord(SaveLevelRecord(), before)) << c.problem;
  }
}

TEST_F(LevelData, PlatformsMustLieInsideTheTerrain) {
  struct Case {
    const char* platform;  // x, y and width lines
    const char* problem;   // null: inside
  } cases[] = {
      {"0\n0\n620\n", nullptr},
      {"596\n459\n24\n", nullptr},
      {"620\n100\n0\n", nullptr},
      {"-1\n100\n24\n", "platform 2 at (-1, 100) width 24 lies outside the 620 x 460 terrain"},
      {"100\n-1\n24\n", "platform 2 at (100, -1) width 24 lies outside the 620 x 460 terrain"},
      {"100\n460\n24\n", "platform 2 at (100, 460) width 24 lies outside the 620 x 460 terrain"},
      {"600\n100\n24\n", "platform 2 at (600, 100) width 24 lies outside the 620 x 460 terrain"},
      {"0\n100\n621\n", "platform 2 at (0, 100) width 621 lies outside the 620 x 460 terrain"},
      {"100\n100\n-24\n", "platform 2 has a width of -24, below 0"},
      // Values that overflow if added.
      {"99999999999\n100\n99999999999\n",
       "platform 2 at (2147483647, 100) width 2147483647 lies outside the 620 x 460 terrain"},
      {"-99999999999\n100\n99999999999\n",
       "platform 2 at (-2147483648, 100) width 2147483647 lies outside the 620 x 460 terrain"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Read(std::string("10\n20\n2\n100\n200\n48\n") + c.platform + "0\n")) << problem;
    problem[0] = '\0';
    EXPECT_EQ(PlatformsInsideTerrain(620, 460, problem, sizeof problem), c.problem == nullptr)
        << c.platform;
    EXPECT_STREQ(problem, c.problem ? c.problem : "") << c.platform;
  }
}

}  // namespace
