// The program from start to end: its progress lines through a pipe, the exit statuses, failed
// start-ups, and every start-up asset missing or cut short in turn.
#include "startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "asset_files.h"
#include "frame_screens.h"
#include "game_assets.h"
#include "game_fixture.h"
#include "harness.h"
#include "seams.h"

namespace {

const char* const StartupLines =
    "Init SDL\nINITSCREEN\nINITSCREEN : DONE\nINITAUDIO\nSDL running\n"
    "Init Game\nS1 Loaded\nDF Loaded\nBF Loaded\nS3 Loaded\nMBG Loaded\nImages Loaded\nDone\n";

// Ends the frame loop through SDL_QUIT after the first frame.
int QuitAfterFlip(SDL_Surface* screen) {
  PushQuitEvent();
  return SDL_Flip(screen);
}
// START pressed in every other frame: the splashes are cut short and the menu acts.
int PressStartEveryOtherFrame(SDL_Surface* screen) {
  static bool down = false;
  down = !down;
  PushPadEvent(START, down);
  return SDL_Flip(screen);
}
int LoseClosingPictureAndPressStart(SDL_Surface* screen) {
  std::filesystem::remove(AssetFile::Outro);
  return PressStartEveryOtherFrame(screen);
}
void SystemMenuSaysSo() { printf("system menu\n"); }
void ExecEcho() { ExecInFolder("/", "/bin/echo"); }  // prints an empty line

int Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// The game's own lines on standard error; libpng adds its reason for a damaged picture.
std::vector<std::string> GameLines(const std::string& errors) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = errors.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = errors.substr(start, end - start);
    if (line.rfind("libpng ", 0) != 0) lines.push_back(line);
  }
  return lines;
}

}  // namespace

TEST(CargohopperStartup, ProgressLinesReachAPipeInOrderAndPlayEndsWithStatusZero) {
  const struct {
    const char* what;
    void (*systemMenu)();
    std::string afterLines;
  } cases[] = {
      {"the system menu cannot be started", ReturnToSystemMenu, ""},
      {"the system menu replaces the program", ExecEcho, "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ChildResult child = RunInChild([&] {
      InstallFakeSeams();
      FlipScreen = QuitAfterFlip;
      ReturnToMenu = c.systemMenu;
      return RunCargohopper();
    });
    EXPECT_EQ(child.output, StartupLines + c.afterLines);
    EXPECT_EQ(child.exitStatus, 0);
  }
}

TEST(CargohopperStartup, FailedStartUpIsReportedAndEndsWithStatusOne) {
  const struct {
    const char* what;
    const char* videoDriver;
    const char* audioDriver;
    std::string output;
    std::string errorStart;
  } cases[] = {
      {"no SDL", "no-such-driver", "dummy", "Init SDL\nsystem menu\n",
       "SDL could not be initialized: "},
      // No system menu: the program ends at once.
      {"no audio", "dummy", "none",
       "Init SDL\nINITSCREEN\nINITSCREEN : DONE\nINITAUDIO\nUnable to open audio!\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::internal::CaptureStderr();
    const ChildResult child = RunInChild([&] {
      setenv("SDL_VIDEODRIVER", c.videoDriver, 1);
      setenv("SDL_AUDIODRIVER", c.audioDriver, 1);
      InstallFakeSeams();
      ReturnToMenu = SystemMenuSaysSo;
      return RunCargohopper();
    });
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(child.output, c.output);
    EXPECT_EQ(child.exitStatus, 1);
    EXPECT_EQ(errors.rfind(c.errorStart, 0), 0u) << errors;
    EXPECT_LE(Lines(errors), 1) << errors;
  }
}

TEST(CargohopperStartup, EveryStartUpAssetMissingOrCutShortIsNamedAndEndsTheProgram) {
  DataFolderCopy data;
  for (const char* file : AssetFile::StartupChecked) {
    for (bool remove : {true, false}) {
      SCOPED_TRACE(std::string(file) + (remove ? " missing" : " cut short"));
      const std::string keep = std::string(file) + ".kept";
      std::filesystem::copy_file(file, keep);
      if (remove) {
        std::filesystem::remove(file);
      } else {
        std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
      }
      InstallFakeSeams();
      testing::internal::CaptureStderr();
      testing::internal::CaptureStdout();
      const int status = RunCargohopper();
      const std::string output = testing::internal::GetCapturedStdout();
      const std::string errors = testing::internal::GetCapturedStderr();
      EXPECT_EQ(status, 1);
      EXPECT_EQ(systemMenuCalls, 1);
      const std::vector<std::string> lines = GameLines(errors);
      ASSERT_EQ(lines.size(), 1u) << errors;
      EXPECT_NE(lines[0].find(file), std::string::npos) << errors;
      EXPECT_EQ(output.find("Init Game"), std::string::npos) << "nothing is loaded";
      EXPECT_EQ(topScreen, nullptr);
      EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the audio is closed";
      ResetGame();
      SDL_Quit();
      std::filesystem::rename(keep, file);
    }
  }
}

TEST(CargohopperStartup, SoundsAreCheckedAsWavFilesWhenTheMixerIsClosed) {
  DataFolderCopy data;
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
  ASSERT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
  EXPECT_TRUE(AssetsComplete());
  std::ofstream(AssetFile::RocketSound, std::ios::trunc) << "RIFF and nothing else";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(AssetsComplete());
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find(AssetFile::RocketSound), std::string::npos) << errors;
  assetMissing = false;
  SDL_Quit();
}

TEST(CargohopperStartup, AWholeRunThroughTheMenusQuitEndsWithItsStatus) {
  const struct {
    const char* what;
    bool loseClosingPicture;  // removed while the game runs, after the start-up check
    int status;
  } cases[] = {{"the closing picture is shown", false, 0},
               {"the closing picture went missing", true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DataFolderCopy data;
    InstallFakeSeams();
    FlipScreen = c.loseClosingPicture ? LoseClosingPictureAndPressStart : PressStartEveryOtherFrame;
    menuSelection = 2;  // "Quit"
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = RunCargohopper();
    testing::internal::GetCapturedStdout();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status) << errors;
    EXPECT_EQ(Lines(errors), c.status) << errors;
    EXPECT_EQ(systemMenuCalls, 1);
    EXPECT_EQ(topScreen, nullptr);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the audio is closed";
    ResetGame();
    SDL_Quit();
  }
}
